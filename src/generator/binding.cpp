#include "generator/binding.h"

#include <algorithm>
#include <stdexcept>

#include "generator/special_cases.h"
#include "generator/spelling.h"

namespace generator {
namespace {

using express::TypeDecl;
using express::TypeRef;

// How values of an EXPRESS type are held and passed.
struct CppType {
    Kind kind;
    std::string member;
    std::string passed = member;
    std::string initializer = {};
    std::string named = {};
};

CppType cppTypeOf(const TypeRef& declared);

std::string providerOf(const std::string& named) {
    return named + "TypeProvider";
}

CppType namedType(const TypeDecl& type) {
    const std::string initializer = '{' + providerOf(type.name) + "::SchemaType()}";
    if (type.kind == TypeDecl::Kind::Enumeration)
        return {Kind::Enumeration, "KyDAI::Enum", type.name, initializer, type.name};
    return {Kind::Select, "KyDAI::Select", type.name, initializer, type.name};
}

CppType aggregateType(const TypeRef& type) {
    using enum TypeRef::AggregateKind;
    const CppType element = cppTypeOf(*type.element);
    const std::string container = type.aggregate == Set ? "KyDAI::Set" : "KyDAI::List";
    const std::string passed = "KyArray<" + element.passed + '>';

    if (element.kind == Kind::Select && (type.aggregate == List || type.aggregate == Set))
        return {Kind::SelectAggregate,
                container + "Typed<KyDAI::Select, " + providerOf(element.named) + '>',
                "KyArray<KyDAI::Select>", "", element.named};
    if (element.kind == Kind::Aggregate && type.aggregate == List)
        return {Kind::NestedList, "KyDAI::List2d<" + element.member + '>', passed};

    const bool isPlain = element.kind == Kind::Real || element.kind == Kind::Integer ||
                         element.kind == Kind::String || element.kind == Kind::Reference;
    if (isPlain && (type.aggregate == List || type.aggregate == Set))
        return {Kind::Aggregate, container + '<' + element.member + '>', passed};
    if (isPlain && type.aggregate == Array && type.lowerBound && type.upperBound)
        return {Kind::Aggregate,
                "KyDAI::ArrayBounded<" + element.member + ", " + std::to_string(*type.lowerBound) +
                    ", " + std::to_string(*type.upperBound) + '>',
                passed};
    throw std::runtime_error("there is no container for " + toString(type));
}

CppType scalarType(Kind kind, const std::string& type, const std::string& unset) {
    return {kind, type, type, " = KyDAI::" + unset};
}

CppType cppTypeOf(const TypeRef& declared) {
    const TypeRef& type = express::resolved(declared);
    switch (type.kind) {
    case TypeRef::Kind::Real:
    case TypeRef::Kind::Number: return scalarType(Kind::Real, "double", "unsetDouble");
    case TypeRef::Kind::Integer: return scalarType(Kind::Integer, "int", "unsetInteger");
    case TypeRef::Kind::Boolean:
        return scalarType(Kind::Boolean, "KyDAI::Boolean", "Boolean::Unset");
    case TypeRef::Kind::Logical:
        return scalarType(Kind::Logical, "KyDAI::Logical", "Logical::Unset");
    case TypeRef::Kind::String:
    case TypeRef::Kind::Binary:
        return scalarType(Kind::String, "KyAnsiString", "unsetAnsiString()");
    case TypeRef::Kind::Aggregate: return aggregateType(type);
    case TypeRef::Kind::Named: break;
    }
    return type.entity ? CppType{Kind::Reference, "KyDAIObjectId"} : namedType(*type.type);
}

Holes nameHoles(const std::string& owner, const std::string& name) {
    return {{"Class", owner}, {"Name", name}, {"name", lowerCase(name)}};
}

Attribute bindAttribute(const express::ExplicitAttribute& declared) {
    const std::string& owner = declared.owner->name;
    const CppType type = isGlobalId(owner, declared.name) ? CppType{Kind::GlobalId, "KyIfcGUID"}
                                                          : cppTypeOf(declared.type);
    Attribute attribute;
    attribute.kind = type.kind;
    attribute.isOptional = declared.optional;
    attribute.isBoxedAsCopy = isBoxedAsCopy(owner, declared.name);
    attribute.holes = nameHoles(owner, declared.name);
    attribute.holes.insert({
        {"accessor", lowerFirst(declared.name)},
        {"member", "m_" + lowerFirst(declared.name)},
        {"Member", type.member},
        {"initializer", type.initializer},
        {"Type", type.passed},
        {"Named", type.named},
        {"declaration",
         declared.name + (declared.optional ? " : OPTIONAL " : " : ") + toString(declared.type)},
    });
    return attribute;
}

std::size_t inheritedInverses(const express::EntityDecl& entity) {
    const express::EntityDecl* above = entity.supertype;
    return above ? inheritedInverses(*above) + above->inverseAttributes.size() : 0;
}

bool isRooted(const express::EntityDecl& entity) {
    return entity.supertype ? isRooted(*entity.supertype) : isRoot(entity.name);
}

Class bindClass(const express::EntityDecl& entity) {
    if (entity.supertypes.size() > 1)
        throw std::runtime_error(entity.name + " has several supertypes");

    Class bound;
    bound.name = entity.name;
    bound.isAbstract = entity.isAbstract;
    bound.isRooted = isRooted(entity);
    bound.holes = {{"Class", entity.name},
                   {"class", lowerCase(entity.name)},
                   {"Base", entity.supertype ? entity.supertype->name : "KyIfc::KyIfcEntity"}};

    for (const express::ExplicitAttribute& declared : entity.explicitAttributes) {
        const Attribute& attribute = bound.attributes.emplace_back(bindAttribute(declared));
        if (const std::string& named = attribute.holes.at("Named"); !named.empty())
            bound.namedTypes.insert(named);
    }

    std::size_t slot = inheritedInverses(entity);
    for (const express::InverseAttribute& declared : entity.inverseAttributes) {
        Inverse& inverse = bound.inverses.emplace_back();
        inverse.isSet = declared.isAggregate();
        inverse.isCollection = isCollection(entity.name, declared.name);
        inverse.holes = nameHoles(entity.name, declared.name);
        inverse.holes.insert({
            {"slot", "InverseSlot{" + std::to_string(slot++) + '}'},
            {"declaration",
             declared.name + " : " + toString(declared.type) + " FOR " + declared.attribute->name},
        });
    }
    return bound;
}

Holes namedHoles(const TypeDecl& type) {
    return {{"Named", type.name}, {"named", lowerCase(type.name)}};
}

Enumeration bindEnumeration(const TypeDecl& type) {
    Enumeration enumeration{{namedHoles(type)}, {}};
    for (const std::string& item : type.items)
        enumeration.items.push_back({{{"Item", isReservedItem(item) ? item + '_' : item}}});
    return enumeration;
}

Select bindSelect(const TypeDecl& type) {
    Select select{{namedHoles(type)}, {}};
    for (const TypeRef* member : express::flattenedMembers(type)) {
        const std::string& name = member->entity ? member->entity->name : member->type->name;
        const CppType cppType = cppTypeOf(*member);
        select.members.push_back({{{{"Named", type.name},
                                    {"Member", name},
                                    {"member", lowerCase(name)},
                                    {"Type", member->entity ? name + '*' : cppType.passed}}},
                                  cppType.kind});
    }
    return select;
}

// Ties the classes to each other, once they all have their places.
class Linker {
public:
    Linker(const express::Schema& schema, Binding& binding)
        : m_schema(schema), m_binding(binding) {}

    void link() {
        for (const express::EntityDecl& entity : m_schema.entities) {
            linkSupertypes(entity);
            linkInverses(entity);
        }
        std::ranges::sort(m_binding.roots, {}, &Class::name);
        for (Class& bound : m_binding.classes)
            std::ranges::sort(bound.subtypes, {}, &Class::name);
    }

private:
    Class& classOf(const express::EntityDecl& entity) const {
        return m_binding.classes[static_cast<std::size_t>(&entity - m_schema.entities.data())];
    }

    Attribute& attributeOf(const express::ExplicitAttribute& declared) const {
        const auto index = &declared - declared.owner->explicitAttributes.data();
        return classOf(*declared.owner).attributes[static_cast<std::size_t>(index)];
    }

    void inherit(Class& heir, const express::EntityDecl* ancestor) const {
        if (!ancestor)
            return;
        inherit(heir, ancestor->supertype);
        for (const Attribute& attribute : classOf(*ancestor).attributes)
            heir.inherited.push_back(&attribute);
    }

    void linkSupertypes(const express::EntityDecl& entity) const {
        Class& bound = classOf(entity);
        if (entity.supertype) {
            bound.supertype = &classOf(*entity.supertype);
            classOf(*entity.supertype).subtypes.push_back(&bound);
        } else {
            m_binding.roots.push_back(&bound);
        }
        inherit(bound, entity.supertype);
        for (const express::DerivedAttribute& derived : entity.derivedAttributes) {
            if (derived.redeclaredAttribute)
                bound.redeclared.push_back(&attributeOf(*derived.redeclaredAttribute));
        }
    }

    void linkInverses(const express::EntityDecl& entity) const {
        const Inverse* inverse = classOf(entity).inverses.data();
        for (const express::InverseAttribute& declared : entity.inverseAttributes) {
            if (declared.attribute->owner != declared.entity)
                throw std::runtime_error(entity.name + '.' + declared.name +
                                         " is for an inherited attribute");
            Attribute& attribute = attributeOf(*declared.attribute);
            if (attribute.inverses.empty())
                classOf(*declared.entity).referencing.push_back(&attribute);
            attribute.inverses.push_back(inverse++);
        }
    }

    const express::Schema& m_schema;
    Binding& m_binding;
};

} // namespace

Binding::Binding(const express::Schema& schema, const SkippedValues& skipped)
    : publishedName(schema.name) {
    std::set<std::string> entityNames;
    std::set<std::string> attributeNames;
    for (const express::EntityDecl& entity : schema.entities) {
        classes.push_back(bindClass(entity));
        entityNames.insert(entity.name);
        for (const express::ExplicitAttribute& attribute : entity.explicitAttributes)
            attributeNames.insert(attribute.name);
        for (const express::InverseAttribute& inverse : entity.inverseAttributes)
            attributeNames.insert(inverse.name);
    }
    Linker(schema, *this).link();

    for (const TypeDecl& type : schema.types) {
        if (type.kind == TypeDecl::Kind::Enumeration)
            enumerations.push_back(bindEnumeration(type));
        else if (type.kind == TypeDecl::Kind::Select)
            selects.push_back(bindSelect(type));
    }

    entityTypes = numberNames(entityNames, 1, skipped.entityTypes);
    attributeIdentifiers = numberNames(attributeNames, 0, skipped.attributes);
}

} // namespace generator
