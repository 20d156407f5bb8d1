// A schema as it is written, before its names are resolved: what the parser hands to the resolver.
// Every string is a view of the source, so it also says where to report a fault.

#pragma once

#include <string_view>
#include <vector>

#include "express/declarations.h"

namespace express::syntax {

using Name = std::string_view;

// `LIST OF SET OF Point` is two aggregates, the outer first, and a base.
struct Type {
    std::vector<TypeRef> aggregates;
    TypeRef base;
    Name baseName; // If the base is Named.
};

struct TypeDecl {
    Name name;
    express::TypeDecl::Kind kind = express::TypeDecl::Kind::Defined;
    Type underlying;
    std::vector<Name> choices; // The items of an enumeration, or the members of a select.
};

// `x, y : OPTIONAL REAL`
struct ExplicitAttributes {
    std::vector<Name> names;
    bool optional = false;
    Type type;
};

struct DerivedAttribute {
    Name redeclaredEntity; // Empty unless it is a redeclaration.
    Name name;
    Type type;
};

struct InverseAttribute {
    Name name;
    Type type;
    Name attribute;
};

struct EntityDecl {
    Name name;
    bool isAbstract = false;
    std::vector<Name> supertypeOf;
    std::vector<Name> subtypeOf;
    std::vector<ExplicitAttributes> explicitAttributes;
    std::vector<DerivedAttribute> derivedAttributes;
    std::vector<InverseAttribute> inverseAttributes;
};

struct Schema {
    Name name;
    std::vector<Name> declaredNames; // Of every kind of declaration, in the order of the text.
    std::vector<TypeDecl> types;
    std::vector<EntityDecl> entities;
    std::vector<Name> functions;
    std::vector<Name> rules;
};

} // namespace express::syntax
