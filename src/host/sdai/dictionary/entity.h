// An entity definition of a parsed schema. See Schema for ownership and threads.

#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "host/sdai/dictionary/attribute.h"
#include "host/sdai/dictionary/attribute_keys.h"

namespace KyDAI {

class Schema;

class KY_EXPORT Entity : public KyRxObject {
public:
    KY_RX_CLASS(Entity);

    // One position of the entity's STEP record.
    struct Parameter {
        AttributePtr attribute;
        bool isDerived; // Redeclared so by this entity or by one of its supertypes.
    };

    const KyAnsiString& name() const noexcept { return m_name; }                 // "ifcwall"
    const KyAnsiString& declaredName() const noexcept { return m_declaredName; } // "IfcWall"
    const KyAnsiString& keyword() const noexcept { return m_keyword; }           // "IFCWALL"

    const Schema* schema() const noexcept { return m_schema; }

    // Its place among the entities of the schema, in the order of the text.
    std::size_t index() const noexcept { return m_index; }

    bool isAbstract() const noexcept { return m_isAbstract; }
    const Entity* supertype() const noexcept { return m_supertype; }

    // Whether this is `other` or one of its subtypes.
    bool isKindOf(const Entity* other) const noexcept;

    // Both include what the entity inherits, and have that first.
    std::span<const Parameter> parameters() const noexcept { return m_parameters; }
    const AttributeKeyCollection& inverseKeys() const noexcept { return m_inverseKeys; }

protected:
    Entity(const Schema& schema, std::size_t index, std::string_view declaredName, bool isAbstract);

private:
    friend class SchemaBuilder;

    KyAnsiString m_name;
    KyAnsiString m_declaredName;
    KyAnsiString m_keyword;
    const Schema* m_schema;
    std::size_t m_index;
    bool m_isAbstract;
    const Entity* m_supertype = nullptr;
    KyVector<Parameter> m_parameters;
    AttributeKeyCollection m_inverseKeys;
};

using EntityPtr = KySmartPtr<Entity>;

} // namespace KyDAI
