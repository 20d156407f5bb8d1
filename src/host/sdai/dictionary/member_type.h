// The type of the value in a select. There is one object for each pair of name and kind, which
// belongs to no schema and lives for ever: a select needs no schema type to name its value, and
// selects of different types can be compared.

#pragma once

#include <cstdint>
#include <string_view>

#include "host/root/ansi_string.h"

namespace KyDAI {

enum class ValueKind : std::uint8_t {
    None,
    Reference,
    Integer,
    Real,
    Boolean,
    Logical,

    // From here on a value owns memory.
    String,
    Binary,
    Enumeration,
    IntegerArray,
    RealArray,
    ReferenceArray,
};

struct KY_EXPORT MemberType {
    KyAnsiString name;    // "ifclabel"
    KyAnsiString keyword; // "IFCLABEL"
    ValueKind kind;

    // The case of `name` does not matter. Safe on any thread.
    static const MemberType& of(std::string_view name, ValueKind kind);
};

} // namespace KyDAI
