// EXPRESS names are ASCII, and their case does not matter.

#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_map>

#include "host/root/ansi_string.h"

namespace KyDAI {

KY_EXPORT KyAnsiString toLower(std::string_view name);
KY_EXPORT KyAnsiString toUpper(std::string_view name);

struct KY_EXPORT SameName {
    bool operator()(std::string_view a, std::string_view b) const noexcept;
};

struct KY_EXPORT NameHash {
    std::size_t operator()(std::string_view name) const noexcept;
};

// The characters of the keys must outlive the map.
template <class Value>
using NameMap = std::unordered_map<std::string_view, Value, NameHash, SameName,
                                   KyStdAllocator<std::pair<const std::string_view, Value>>>;

} // namespace KyDAI
