// The C++ spellings of EXPRESS names.

#pragma once

#include <algorithm>
#include <string>

#include "express/names.h"

namespace generator {

// "globalid"
inline std::string lowerCase(std::string name) {
    std::ranges::transform(name, name.begin(), express::toLower);
    return name;
}

// "globalId"
inline std::string lowerFirst(std::string name) {
    name.front() = express::toLower(name.front());
    return name;
}

} // namespace generator
