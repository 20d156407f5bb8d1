#include "host/sdai/dictionary/names.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "express/names.h"

namespace KyDAI {

KyAnsiString toLower(std::string_view name) {
    std::string lowered(name);
    std::ranges::transform(name, lowered.begin(), express::toLower);
    return KyAnsiString(lowered);
}

KyAnsiString toUpper(std::string_view name) {
    std::string raised(name);
    std::ranges::transform(name, raised.begin(), express::toUpper);
    return KyAnsiString(raised);
}

bool SameName::operator()(std::string_view a, std::string_view b) const noexcept {
    return a == b || express::sameName(a, b);
}

// Every record of a file is looked up by its keyword, so this takes eight characters at a time.
std::size_t NameHash::operator()(std::string_view name) const noexcept {
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    if (name.size() < kWord)
        return express::NameHash()(name);

    std::uint64_t hash = name.size();
    const auto mixIn = [&](std::size_t offset) {
        constexpr std::uint64_t kCaseBits = 0x2020202020202020;
        std::uint64_t word;
        std::memcpy(&word, name.data() + offset, kWord);
        hash = (hash ^ (word | kCaseBits)) * 0x9E3779B97F4A7C15;
    };
    for (std::size_t offset = 0; offset + kWord < name.size(); offset += kWord)
        mixIn(offset);
    mixIn(name.size() - kWord);
    return hash ^ hash >> 32;
}

} // namespace KyDAI
