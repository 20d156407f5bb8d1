// Turns the parser's declarations into the dictionary.

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "express/parser.h"
#include "host/root/errors.h"
#include "host/root/rx_object_impl.h"
#include "host/sdai/dictionary/enumeration_type.h"
#include "host/sdai/dictionary/schema.h"
#include "host/sdai/dictionary/select_type.h"

namespace KyDAI {
namespace {

using express::TypeDecl;
using express::TypeRef;

ValueKind valueKindOf(const TypeRef& declared) {
    const TypeRef& type = express::resolved(declared);
    switch (type.kind) {
    case TypeRef::Kind::Integer: return ValueKind::Integer;
    case TypeRef::Kind::Real:
    case TypeRef::Kind::Number: return ValueKind::Real;
    case TypeRef::Kind::Boolean: return ValueKind::Boolean;
    case TypeRef::Kind::Logical: return ValueKind::Logical;
    case TypeRef::Kind::String: return ValueKind::String;
    case TypeRef::Kind::Binary: return ValueKind::Binary;
    case TypeRef::Kind::Named:
        if (type.entity)
            return ValueKind::Reference;
        return type.type->kind == TypeDecl::Kind::Enumeration ? ValueKind::Enumeration
                                                              : ValueKind::None;
    case TypeRef::Kind::Aggregate: break;
    }
    switch (valueKindOf(*type.element)) {
    case ValueKind::Integer: return ValueKind::IntegerArray;
    case ValueKind::Real: return ValueKind::RealArray;
    case ValueKind::Reference: return ValueKind::ReferenceArray;
    default: return ValueKind::None;
    }
}

bool isBinary(const TypeRef& declared) {
    const TypeRef& type = express::resolved(declared);
    return type.element ? isBinary(*type.element) : type.kind == TypeRef::Kind::Binary;
}

} // namespace

class SchemaBuilder {
public:
    explicit SchemaBuilder(const express::Schema& declared)
        : m_declared(declared), m_schema(KyRxObjectImpl<Schema>::createObject(declared.name)) {}

    SchemaPtr build() {
        for (const express::EntityDecl& entity : m_declared.entities)
            addEntity(entity);
        for (const TypeDecl& type : m_declared.types) {
            if (type.kind == TypeDecl::Kind::Enumeration)
                addEnumeration(type);
        }
        for (const TypeDecl& type : m_declared.types) {
            if (type.kind == TypeDecl::Kind::Select)
                addSelect(type);
        }
        for (const express::EntityDecl& entity : m_declared.entities) {
            if (!entity.supertype)
                addAttributesFrom(entity);
        }
        return m_schema;
    }

private:
    Entity& entityOf(const express::EntityDecl& declared) const {
        return *m_schema
                    ->m_entities[static_cast<std::size_t>(&declared - m_declared.entities.data())];
    }

    const EnumerationType* enumerationOf(const TypeRef& type) const {
        const auto entry = m_enumerations.find(express::resolved(type).type);
        return entry == m_enumerations.end() ? nullptr : entry->second;
    }

    // Of the type or of its elements.
    const SelectType* selectOf(const TypeRef& declared) const {
        const TypeRef& type = express::resolved(declared);
        if (type.element)
            return selectOf(*type.element);
        const auto entry = m_selects.find(type.type);
        return entry == m_selects.end() ? nullptr : entry->second;
    }

    void addEntity(const express::EntityDecl& declared) {
        auto& entities = m_schema->m_entities;
        entities.push_back(KyRxObjectImpl<Entity>::createObject(
            *m_schema, entities.size(), declared.name, declared.isAbstract));
        m_schema->m_entitiesByName.emplace(entities.back()->keyword(), entities.back().get());
    }

    void addEnumeration(const TypeDecl& declared) {
        KyArray<KyAnsiString> items;
        for (const std::string& item : declared.items)
            items.push_back(toUpper(item));
        const auto type = KyRxObjectImpl<EnumerationType>::createObject(declared.name, items);
        m_schema->m_types->putAt(type->name(), type);
        m_enumerations.emplace(&declared, type.get());
    }

    void addSelect(const TypeDecl& declared) {
        const auto type = KyRxObjectImpl<SelectType>::createObject(declared.name);
        for (const TypeRef* member : express::flattenedMembers(declared)) {
            if (const express::EntityDecl* entity = express::resolved(*member).entity) {
                type->m_entities.push_back(&entityOf(*entity));
            } else {
                const MemberType& memberType =
                    MemberType::of(member->type->name, valueKindOf(*member));
                type->m_members.emplace(memberType.keyword,
                                        SelectType::Member{&memberType, enumerationOf(*member)});
            }
        }
        for (const auto& [keyword, member] : type->m_members)
            type->m_memberTypes.push_back(member.type);
        std::ranges::sort(type->m_memberTypes, std::less<>());
        m_schema->m_types->putAt(type->name(), type);
        m_selects.emplace(&declared, type.get());
    }

    // From `declared` down, so that each entity finds its supertype complete.
    void addAttributesFrom(const express::EntityDecl& declared) {
        Entity& entity = entityOf(declared);
        if (declared.supertype) {
            entity.m_supertype = &entityOf(*declared.supertype);
            entity.m_parameters = entity.m_supertype->m_parameters;
            entity.m_inverseKeys = entity.m_supertype->m_inverseKeys;
        }
        for (const express::DerivedAttribute& derived : declared.derivedAttributes) {
            for (Entity::Parameter& parameter : entity.m_parameters) {
                parameter.isDerived |= derived.redeclaredAttribute &&
                                       SameName()(parameter.attribute->name(), derived.name);
            }
        }
        for (const express::ExplicitAttribute& attribute : declared.explicitAttributes) {
            entity.m_parameters.push_back(
                {KyRxObjectImpl<Attribute>::createObject(attribute.name, isBinary(attribute.type),
                                                         enumerationOf(attribute.type),
                                                         selectOf(attribute.type)),
                 false});
        }
        for (const express::InverseAttribute& inverse : declared.inverseAttributes) {
            auto& keys = entity.m_inverseKeys.m_keys;
            keys.push_back({toLower(inverse.name), static_cast<InverseSlot>(keys.size()),
                            inverse.isAggregate()});
        }
        for (const express::EntityDecl* subtype : declared.subtypes) {
            if (subtype->supertype == &declared)
                addAttributesFrom(*subtype);
        }
    }

    const express::Schema& m_declared;
    SchemaPtr m_schema;
    std::unordered_map<const TypeDecl*, const EnumerationType*> m_enumerations;
    std::unordered_map<const TypeDecl*, const SelectType*> m_selects;
};

} // namespace KyDAI

KyDAI::SchemaPtr ExpRT::initSchema(const char* expressText) {
    try {
        return KyDAI::SchemaBuilder(express::parse(expressText ? expressText : "")).build();
    } catch (const express::Error& error) {
        throw KyError(KyResult::SyntaxError, error.what());
    }
}
