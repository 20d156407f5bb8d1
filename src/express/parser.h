// Reads the declarations of one EXPRESS (ISO 10303-11) schema. Expressions, constraints, constants
// and the bodies of functions and rules are passed over, not evaluated.

#pragma once

#include <cstddef>
#include <string_view>

#include "express/declarations.h"
#include "express/error.h"

namespace express {

// How many supertypes an entity may have, direct or not, and how many types and aggregates a type
// may be nested in. Code that walks a Schema may therefore recurse.
inline constexpr std::size_t kMaxDepth = 100;

// The result does not refer to `text`. Any text is safe, and takes time in proportion to its size.
//
// Throws Error for bad syntax, an unknown or doubled name, an entity that is its own supertype, a
// type that is made of itself, nesting beyond kMaxDepth, or a schema that declares nothing. So it
// does for what is not supported: USE and REFERENCE clauses, extensible types, and redeclarations
// outside DERIVE.
Schema parse(std::string_view text);

} // namespace express
