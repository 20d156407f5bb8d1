#include "express/declarations.h"

namespace express {
namespace {

template <class Declaration>
const Declaration* find(const NameMap<const Declaration*>& declarations, std::string_view name) {
    const auto found = declarations.find(name);
    return found == declarations.end() ? nullptr : found->second;
}

std::string keyword(TypeRef::AggregateKind kind) {
    switch (kind) {
    case TypeRef::AggregateKind::Array: return "ARRAY";
    case TypeRef::AggregateKind::Bag: return "BAG";
    case TypeRef::AggregateKind::List: return "LIST";
    case TypeRef::AggregateKind::Set: return "SET";
    }
    return {};
}

std::string spellBounds(const TypeRef& type) {
    if (!type.computedBounds.empty())
        return " [" + std::string(type.computedBounds) + "]";
    if (!type.lowerBound)
        return {};
    const std::string upper = type.upperBound ? std::to_string(*type.upperBound) : "?";
    return " [" + std::to_string(*type.lowerBound) + ":" + upper + "]";
}

std::string spellWidth(const TypeRef& type) {
    if (!type.width)
        return {};
    return "(" + std::to_string(*type.width) + (type.fixed ? ") FIXED" : ")");
}

} // namespace

std::string toString(const TypeRef& type) {
    switch (type.kind) {
    case TypeRef::Kind::Integer: return "INTEGER";
    case TypeRef::Kind::Real: return "REAL" + spellWidth(type);
    case TypeRef::Kind::Number: return "NUMBER";
    case TypeRef::Kind::Boolean: return "BOOLEAN";
    case TypeRef::Kind::Logical: return "LOGICAL";
    case TypeRef::Kind::String: return "STRING" + spellWidth(type);
    case TypeRef::Kind::Binary: return "BINARY" + spellWidth(type);
    case TypeRef::Kind::Named: return type.type ? type.type->name : type.entity->name;
    case TypeRef::Kind::Aggregate:
        return keyword(type.aggregate) + spellBounds(type) + " OF " +
               (type.optionalElements ? "OPTIONAL " : "") + (type.unique ? "UNIQUE " : "") +
               toString(*type.element);
    }
    return {};
}

const TypeDecl* Schema::findType(std::string_view typeName) const {
    return find(m_typesByName, typeName);
}

const EntityDecl* Schema::findEntity(std::string_view entityName) const {
    return find(m_entitiesByName, entityName);
}

} // namespace express
