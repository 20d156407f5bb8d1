#include "express/declarations.h"

#include <unordered_set>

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

const TypeRef& resolved(const TypeRef& type) {
    const bool isDefined = type.type && type.type->kind == TypeDecl::Kind::Defined;
    return isDefined ? resolved(type.type->underlying) : type;
}

std::vector<const TypeRef*> flattenedMembers(const TypeDecl& select) {
    std::vector<const TypeRef*> members;
    std::unordered_set<const void*> seen;
    const auto addFrom = [&](const auto& self, const TypeDecl& from) -> void {
        for (const TypeRef& member : from.members) {
            if (!seen.insert(member.type ? static_cast<const void*>(member.type) : member.entity)
                     .second)
                continue;
            const TypeDecl* nested = resolved(member).type;
            if (nested && nested->kind == TypeDecl::Kind::Select)
                self(self, *nested);
            else
                members.push_back(&member);
        }
    };
    addFrom(addFrom, select);
    return members;
}

const TypeDecl* Schema::findType(std::string_view typeName) const {
    return find(m_typesByName, typeName);
}

const EntityDecl* Schema::findEntity(std::string_view entityName) const {
    return find(m_entitiesByName, entityName);
}

} // namespace express
