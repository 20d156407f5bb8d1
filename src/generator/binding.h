// The binding of a schema: everything that the emitters print, worked out once. Each part brings
// the values for the holes of a template, which are listed with it.

#pragma once

#include <set>
#include <string>
#include <vector>

#include "express/declarations.h"
#include "generator/code.h"
#include "generator/numbering.h"

namespace generator {

struct Class;

// What an attribute is, once defined types are followed.
enum class Kind {
    Real,
    Integer,
    Boolean,
    Logical,
    String, // BINARY too.
    GlobalId,
    Reference,
    Enumeration,
    Select,
    Aggregate, // A list, a set or an array of any of the above but selects.
    SelectAggregate,
    NestedList,
};

// $Class$ IfcObjectDefinition   $Name$ IsDecomposedBy   $name$ isdecomposedby
// $slot$ its place among the class's inverse attributes   $declaration$ in EXPRESS
struct Inverse : HasHoles {
    bool isSet = false;
    bool isCollection = false;
};

// $Class$ IfcRoot   $Name$ OwnerHistory   $name$ ownerhistory   $accessor$ ownerHistory
// $member$ m_ownerHistory   $Member$ its type   $initializer$ what makes it unset
// $Type$ what accessors pass: a scalar, an enumeration, a select's wrapper, or a KyArray
// $Named$ the enumeration or select that it, or its elements, are of; else empty
// $declaration$ in EXPRESS
struct Attribute : HasHoles {
    Kind kind = Kind::Real;
    bool isOptional = false;
    bool isBoxedAsCopy = false;

    // The inverse attributes that are FOR this one, in the order of the text.
    std::vector<const Inverse*> inverses;
};

// $Class$ IfcWall   $class$ ifcwall   $Base$ IfcBuiltElement, or KyIfc::KyIfcEntity
struct Class : HasHoles {
    std::string name;
    bool isAbstract = false;
    bool isRooted = false; // IfcRoot, or one of its subtypes.
    const Class* supertype = nullptr;
    std::vector<const Class*> subtypes; // In byte order of their names.

    // What the entity declares itself, in the order of the text.
    std::vector<Attribute> attributes;
    std::vector<Inverse> inverses;

    // The explicit attributes of the supertypes, in the order of a record.
    std::vector<const Attribute*> inherited;

    // Those of them that this entity redeclares as derived.
    std::vector<const Attribute*> redeclared;

    // Its own attributes that have inverses, in the order in which those name them.
    std::vector<const Attribute*> referencing;

    // The enumerations and selects that its own attributes are of.
    std::set<std::string> namedTypes;

    bool declaresAny() const { return !attributes.empty() || !inverses.empty(); }
};

// $Named$ IfcWallTypeEnum   $named$ ifcwalltypeenum
struct Enumeration : HasHoles {
    std::vector<HasHoles> items; // $Item$ as an enumerator
};

// $Named$ IfcValue   $named$ ifcvalue
struct Select : HasHoles {
    // $Named$ the select   $Member$ IfcLabel   $member$ ifclabel   $Type$ what its setter takes
    struct Member : HasHoles {
        Kind kind = Kind::Real;
    };

    std::vector<Member> members; // Those of nested selects in their place.
};

// The values that the host's numberings pass over; see numberNames.
struct SkippedValues {
    std::string entityTypes;
    std::string attributes;
};

struct Binding {
    // Throws std::runtime_error if the schema has something for which the binding has no C++ type.
    Binding(const express::Schema& schema, const SkippedValues& skipped);
    Binding(const Binding&) = delete;

    std::string publishedName;

    // In the order of the text.
    std::vector<Class> classes;
    std::vector<Enumeration> enumerations;
    std::vector<Select> selects;

    // The classes without a supertype, in byte order of their names.
    std::vector<const Class*> roots;

    std::vector<NumberedName> entityTypes;
    std::vector<NumberedName> attributeIdentifiers;
};

} // namespace generator
