// EXPRESS names are ASCII and are compared without regard to case.

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace express {

constexpr char toUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char toLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, toUpper, toUpper);
}

struct NameEqual {
    bool operator()(std::string_view a, std::string_view b) const { return sameName(a, b); }
};

struct NameHash {
    std::size_t operator()(std::string_view name) const {
        std::uint64_t hash = 0xcbf29ce484222325; // FNV-1a
        for (const char c : name)
            hash = (hash ^ static_cast<unsigned char>(toUpper(c))) * 0x100000001b3;
        return hash;
    }
};

// A map from names, whose characters must outlive it.
template <class Value>
using NameMap = std::unordered_map<std::string_view, Value, NameHash, NameEqual>;

} // namespace express
