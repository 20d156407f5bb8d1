// The second half of parse(): from names to pointers. Private to the parser.

#pragma once

#include <string_view>

#include "express/declarations.h"
#include "express/syntax.h"

namespace express {

// Builds the Schema that `written`, which was read from `source`, describes. Throws Error for an
// unknown or doubled name, a cycle, or nesting beyond kMaxDepth.
Schema resolve(const syntax::Schema& written, std::string_view source);

} // namespace express
