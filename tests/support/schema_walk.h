// The schema as its text declares it, for tests that go through all of it. Link test_samples.

#pragma once

#include <string>
#include <vector>

#include "express/declarations.h"
#include "host/umbrane/ifc_entity.h"

namespace samples {

// BRISANE_SCHEMA_FILE, parsed once.
const express::Schema& schema();

// In the order of the text.
std::vector<const express::EntityDecl*> concreteEntities();

const express::EntityDecl& entityOf(const KyDAI::ApplicationInstance& instance);

// The entity's supertypes from the root down, and then itself.
std::vector<const express::EntityDecl*> lineageOf(const express::EntityDecl& entity);

// Whether `entity` is `other` or one of its subtypes.
bool isKindOf(const express::EntityDecl& entity, const express::EntityDecl& other);

// One position of an entity's record.
struct Field {
    const express::ExplicitAttribute& declared;
    std::string name; // In lower case.
    KyIfc::KyIfcAttribute identifier;

    // The entity, this one or a supertype, that redeclares it as derived; else null.
    const express::EntityDecl* derivedIn;
};

// Both include what the entity inherits, and have that first.
std::vector<Field> fieldsOf(const express::EntityDecl& entity);
std::vector<const express::InverseAttribute*> inversesOf(const express::EntityDecl& entity);

// The enumerators of these names, which are spelled as in the text.
KyIfc::KyIfcAttribute identifierOf(const std::string& attributeName);
KyIfc::KyIfcEntityType typeNumberOf(const std::string& entityName);

// The name of the entity or the type that a member of a select stands for.
const std::string& nameOf(const express::TypeRef& member);

std::string lowerCase(std::string name);
std::string upperCase(std::string name);

} // namespace samples
