/*
 * Parses the real schema file and compares the number of declarations of each kind with fixed
 * totals, so that a declaration lost, doubled or misfiled by the parser shows up as a wrong count.
 */
#include <algorithm>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "express/parser.h"

namespace express {
namespace {

Schema parsePublishedSchema() {
    std::ostringstream text;
    // Binary mode keeps the bytes as they are in the file. If the file cannot be opened, the text
    // stays empty and parse() throws.
    text << std::ifstream(BRISANE_SCHEMA_FILE, std::ios::binary).rdbuf();
    return parse(text.str());
}

TEST(PublishedSchema, HasAllItsDeclarations) {
    using std::ranges::count;
    const Schema schema = parsePublishedSchema();

    EXPECT_EQ(schema.name, "IFC4X3_RC1");
    EXPECT_EQ(schema.entities.size(), 879u);
    EXPECT_EQ(count(schema.entities, true, &EntityDecl::isAbstract), 134);
    // Entities without a supertype are the roots of the inheritance trees.
    EXPECT_EQ(count(schema.entities, nullptr, &EntityDecl::supertype), 59);
    EXPECT_EQ(schema.types.size(), 438u);
    EXPECT_EQ(count(schema.types, TypeDecl::Kind::Enumeration, &TypeDecl::kind), 242);
    EXPECT_EQ(count(schema.types, TypeDecl::Kind::Select, &TypeDecl::kind), 66);
    EXPECT_EQ(schema.functions.size(), 47u);
    EXPECT_EQ(schema.rules.size(), 2u);

    std::size_t explicitCount = 0, inverseCount = 0, derivedCount = 0, redeclaredCount = 0;
    for (const EntityDecl& entity : schema.entities) {
        explicitCount += entity.explicitAttributes.size();
        inverseCount += entity.inverseAttributes.size();
        derivedCount += entity.derivedAttributes.size();
        // Adds one for each derived attribute that replaces an explicit one. Those that redeclare
        // another derived attribute have a null pointer here and are not counted.
        for (const DerivedAttribute& derived : entity.derivedAttributes)
            redeclaredCount += derived.redeclaredAttribute != nullptr;
    }
    EXPECT_EQ(explicitCount, 1625u);
    EXPECT_EQ(inverseCount, 163u);
    EXPECT_EQ(derivedCount, 62u);
    EXPECT_EQ(redeclaredCount, 8u);
}

} // namespace
} // namespace express
