// The declarations of an EXPRESS schema, as parse() gives them: every name is resolved to a
// pointer, and every list is in the order of the text. Names are spelled as they were declared.
//
// The Schema owns everything that is reached from it, and moving it moves no declaration. Any
// number of threads may read one.

#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "express/names.h"

namespace express {

struct EntityDecl;
struct TypeDecl;

// A type where it is used: for an attribute, for the elements of an aggregate, in another type.
struct TypeRef {
    enum class Kind { Integer, Real, Number, Boolean, Logical, String, Binary, Named, Aggregate };
    enum class AggregateKind { Array, Bag, List, Set };

    Kind kind = Kind::Integer;

    // Named: exactly one of the two is set.
    const TypeDecl* type = nullptr;
    const EntityDecl* entity = nullptr;

    // Aggregate. A bound is empty if it is `?`, left out or computed.
    AggregateKind aggregate = AggregateKind::List;
    std::optional<int> lowerBound;
    std::optional<int> upperBound;
    std::string_view computedBounds; // "0:UpperIndex" if either is computed, else empty.
    bool unique = false;
    bool optionalElements = false;
    const TypeRef* element = nullptr;

    // String and Binary: the width. Real: the precision. Empty if left out or computed.
    std::optional<int> width;
    bool fixed = false;
};

// The EXPRESS spelling: "LIST [1:?] OF UNIQUE IfcLabel", "STRING(22) FIXED".
std::string toString(const TypeRef& type);

struct TypeDecl {
    enum class Kind { Defined, Enumeration, Select };

    std::string name;
    Kind kind = Kind::Defined;
    TypeRef underlying;             // Defined
    std::vector<std::string> items; // Enumeration
    std::vector<TypeRef> members;   // Select: each is Named, and may be a select itself.
};

// What `type` stands for once defined types are followed: a simple type, an aggregate, or the name
// of an entity, an enumeration or a select.
const TypeRef& resolved(const TypeRef& type);

// The members of a select, each once, with those of a nested select in its place.
std::vector<const TypeRef*> flattenedMembers(const TypeDecl& select);

struct ExplicitAttribute {
    std::string name;
    const EntityDecl* owner = nullptr; // The entity that declares it.
    TypeRef type;
    bool optional = false;
};

struct DerivedAttribute {
    std::string name;
    TypeRef type;

    // For `SELF\Supertype.Name`: that supertype, and the explicit attribute, its own or inherited,
    // that is derived from here down. The latter is null if the attribute was never explicit.
    const EntityDecl* redeclaredEntity = nullptr;
    const ExplicitAttribute* redeclaredAttribute = nullptr;
};

// `name : SET [0:?] OF entity FOR attribute`
struct InverseAttribute {
    std::string name;
    TypeRef type; // A SET or BAG with its bounds or, for a single instance, just the entity.
    const EntityDecl* entity = nullptr;
    const ExplicitAttribute* attribute = nullptr; // The entity's own, or one that it inherits.

    bool isAggregate() const { return type.kind == TypeRef::Kind::Aggregate; }
};

struct EntityDecl {
    std::string name;
    bool isAbstract = false;

    const EntityDecl* supertype = nullptr; // The first of `supertypes`, if any.
    std::vector<const EntityDecl*> supertypes;
    std::vector<const EntityDecl*> subtypes; // The entities that name this one in SUBTYPE OF.

    // What the entity itself declares, without what it inherits.
    std::vector<ExplicitAttribute> explicitAttributes;
    std::vector<DerivedAttribute> derivedAttributes;
    std::vector<InverseAttribute> inverseAttributes;
};

class Schema {
public:
    Schema() = default;
    Schema(Schema&&) = default;
    Schema& operator=(Schema&&) = default;

    // Case does not matter. Null if there is no such declaration.
    const TypeDecl* findType(std::string_view typeName) const;
    const EntityDecl* findEntity(std::string_view entityName) const;

    // The SCHEMA clause has the name in the name.size() bytes at nameOffset of the text.
    std::string name;
    std::size_t nameOffset = 0;

    std::vector<TypeDecl> types;
    std::vector<EntityDecl> entities;
    std::vector<std::string> functions;
    std::vector<std::string> rules;

private:
    friend class Resolver;

    NameMap<const TypeDecl*> m_typesByName;
    NameMap<const EntityDecl*> m_entitiesByName;
    std::deque<TypeRef> m_elementTypes;
    std::deque<std::string> m_computedBounds;
};

} // namespace express
