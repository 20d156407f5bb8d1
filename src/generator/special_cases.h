// Everything in the binding that does not follow from the schema by a rule.

#pragma once

#include <string_view>

namespace generator {

// The name that the module gives its schema, in place of the published one.
inline constexpr std::string_view kModuleSchemaName = "BRISANE";

// The one string that is held inside the instance, as a KyIfcGUID.
constexpr bool isGlobalId(std::string_view entity, std::string_view attribute) {
    return entity == "IfcRoot" && attribute == "GlobalId";
}

// The one string that generic reads box as a copy, and not as a pointer to its characters.
constexpr bool isBoxedAsCopy(std::string_view entity, std::string_view attribute) {
    return entity == "IfcLibraryReference" && attribute == "Language";
}

// Enumeration items that are macros in C++. Their enumerators get a trailing underscore.
constexpr bool isReservedItem(std::string_view item) {
    return item == "NULL";
}

} // namespace generator
