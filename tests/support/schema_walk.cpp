/*
 * Answers questions about the schema by parsing its text once and walking the supertype links of
 * the result. The inherited attributes, inverses and lineage all come from one root-first walk,
 * which gives them the order of a STEP record. Results point or refer into the parsed schema,
 * which lives until the process ends, and some comparisons go by address, so declarations must
 * come from there and not from copies. Numbers of attributes and entity types are read from the
 * generated headers instead.
 */
#include "support/schema_walk.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "express/parser.h"
#include "host/sdai/dictionary/entity.h"

namespace samples {
namespace {

using express::EntityDecl;

// C++ cannot look an enumerator up by its name, so they are read from the header.
std::map<std::string, int> enumeratorsIn(const std::string& header) {
    std::map<std::string, int> enumerators;
    std::ifstream input(BRISANE_GENERATED_DIR "/" + header);
    for (std::string line; std::getline(input, line);) {
        std::istringstream words(line);
        std::string name, equals;
        // Takes lines such as "Name = 12,": the extraction of the number stops at the comma. The
        // equals sign must stand between blanks, and lines of any other shape are skipped.
        if (int number = 0; words >> name >> equals >> number && equals == "=")
            enumerators[name] = number;
    }
    return enumerators;
}

// Climbs from `entity` and stops at the nearest level that redeclares the attribute, or at null
// past the root. Attributes are compared by address, as different entities may use the same name.
const EntityDecl* whereDerived(const EntityDecl* entity, const express::ExplicitAttribute& sought) {
    while (entity && std::ranges::count(entity->derivedAttributes, &sought,
                                        &express::DerivedAttribute::redeclaredAttribute) == 0)
        entity = entity->supertype;
    return entity;
}

} // namespace

const express::Schema& schema() {
    // Initialised on the first call and not changed afterwards, which keeps the pointers and
    // references handed out valid.
    static const express::Schema parsed = [] {
        std::ostringstream text;
        text << std::ifstream(BRISANE_SCHEMA_FILE).rdbuf();
        return express::parse(text.str());
    }();
    return parsed;
}

std::vector<const EntityDecl*> concreteEntities() {
    std::vector<const EntityDecl*> entities;
    for (const EntityDecl& entity : schema().entities) {
        if (!entity.isAbstract)
            entities.push_back(&entity);
    }
    return entities;
}

// The instance's type has to be declared in the schema, as the lookup's result is dereferenced.
const EntityDecl& entityOf(const KyDAI::ApplicationInstance& instance) {
    return *schema().findEntity(instance.getInstanceType()->name().view());
}

std::vector<const EntityDecl*> lineageOf(const EntityDecl& entity) {
    std::vector<const EntityDecl*> lineage;
    // The walk goes upwards, so each level is put in front: for C below B below A the list grows
    // as C, then B C, then A B C.
    for (const EntityDecl* level = &entity; level; level = level->supertype)
        lineage.insert(lineage.begin(), level);
    return lineage;
}

bool isKindOf(const EntityDecl& entity, const EntityDecl& other) {
    return &entity == &other || (entity.supertype && isKindOf(*entity.supertype, other));
}

std::vector<Field> fieldsOf(const EntityDecl& entity) {
    std::vector<Field> fields;
    for (const EntityDecl* level : lineageOf(entity)) {
        // The search for a derivation starts at `entity`, not at the declaring level, because a
        // subtype can redeclare what it inherits. A derived attribute keeps its place in the list.
        for (const express::ExplicitAttribute& declared : level->explicitAttributes)
            fields.push_back({declared, lowerCase(declared.name), identifierOf(declared.name),
                              whereDerived(&entity, declared)});
    }
    return fields;
}

std::vector<const express::InverseAttribute*> inversesOf(const EntityDecl& entity) {
    std::vector<const express::InverseAttribute*> inverses;
    for (const EntityDecl* level : lineageOf(entity)) {
        for (const express::InverseAttribute& inverse : level->inverseAttributes)
            inverses.push_back(&inverse);
    }
    return inverses;
}

KyIfc::KyIfcAttribute identifierOf(const std::string& attributeName) {
    // The header is read on the first call only. A name it does not have makes at() throw
    // std::out_of_range.
    static const auto numbers = enumeratorsIn("host/umbrane/attribute.h");
    return KyIfc::KyIfcAttribute{numbers.at(attributeName)};
}

KyIfc::KyIfcEntityType typeNumberOf(const std::string& entityName) {
    static const auto numbers = enumeratorsIn("host/umbrane/entity_type.h");
    return KyIfc::KyIfcEntityType{numbers.at(entityName)};
}

const std::string& nameOf(const express::TypeRef& member) {
    return member.entity ? member.entity->name : member.type->name;
}

std::string lowerCase(std::string name) {
    std::ranges::transform(name, name.begin(), express::toLower);
    return name;
}

std::string upperCase(std::string name) {
    std::ranges::transform(name, name.begin(), express::toUpper);
    return name;
}

} // namespace samples
