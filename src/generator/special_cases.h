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

// The properties of this entity and of its subtypes have a UI placement, and declare wide strings.
constexpr bool isRoot(std::string_view entity) {
    return entity == "IfcRoot";
}

// The inverse attributes whose properties are collections, and are written by hand.
constexpr bool isCollection(std::string_view entity, std::string_view attribute) {
    return (entity == "IfcObjectDefinition" && attribute == "IsDecomposedBy") ||
           (entity == "IfcSpatialElement" && attribute == "ContainsElements");
}

// Enumeration items that are macros in C++. Their enumerators get a trailing underscore.
constexpr bool isReservedItem(std::string_view item) {
    return item == "NULL";
}

} // namespace generator
