// The numbers that Umbrane gives to the names of entities and of attributes.

#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "generator/code.h"

namespace generator {

// Holes: $Name$, $number$.
using NumberedName = HasHoles;

// Counts the names from `first`, in alphabetical order without regard to case, and passes over the
// values in `skipped`: numbers and ranges such as "2 11 34-35", with comments after '#'.
std::vector<NumberedName> numberNames(const std::set<std::string>& names, int first,
                                      const std::string& skipped);

} // namespace generator
