/*
 * Checks what parse() builds from correct text. Most tests hand declarations to
 * parseDeclarations() and then inspect the Schema: types spelled back by toString(), names
 * resolved to pointers at other declarations, and attributes tied to the ones they redeclare or
 * invert. The last two check that look-alike declarations in remarks, strings and function bodies
 * are left out, and that the result depends neither on the source text nor on staying in one
 * place.
 */
#include "express/parser.h"

#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace express {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Schema parseDeclarations(const std::string& declarations) {
    return parse("SCHEMA s; " + declarations + " END_SCHEMA;");
}

TEST(Parser, TypesAreSpelledBackCanonically) {
    // Keywords come back in upper case and names as they were declared, so POINT becomes Point.
    // The last bound holds a colon and brackets of its own, so its end cannot be found by looking
    // for the first closing bracket.
    const std::pair<const char*, const char*> cases[] = {
        {"integer", "INTEGER"},
        {"Number", "NUMBER"},
        {"boolean", "BOOLEAN"},
        {"logical", "LOGICAL"},
        {"real (6)", "REAL(6)"},
        {"string", "STRING"},
        {"string (22) fixed", "STRING(22) FIXED"},
        {"binary(32)", "BINARY(32)"},
        {"POINT", "Point"},
        {"bag of point", "BAG OF Point"},
        {"set[0:?]of real", "SET [0:?] OF REAL"},
        {"list [1:?] of unique list [2:3] of point", "LIST [1:?] OF UNIQUE LIST [2:3] OF Point"},
        {"array [-1:1] of optional unique point", "ARRAY [-1:1] OF OPTIONAL UNIQUE Point"},
        {"array [0:f(a[1:2])] of real", "ARRAY [0:f(a[1:2])] OF REAL"},
    };
    for (const auto& [written, spelled] : cases) {
        // Point is declared after the type that uses it, so these cases also need names to be
        // resolved once everything is read.
        const Schema schema = parseDeclarations("TYPE t = " + std::string(written) +
                                                "; END_TYPE; ENTITY Point; END_ENTITY;");
        EXPECT_EQ(toString(schema.types.at(0).underlying), spelled);
    }
}

TEST(Parser, ResolvesTypesWhateverTheirOrderAndCase) {
    const Schema schema = parseDeclarations(R"(
        TYPE Paint = SELECT (shape, COLOUR); END_TYPE;
        TYPE Colour = ENUMERATION OF (Red, green); END_TYPE;
        TYPE Palette = LIST [2:?] OF paint; END_TYPE;
        ENTITY Shape; END_ENTITY;)");

    const TypeDecl& paint = schema.types.at(0);
    EXPECT_EQ(paint.kind, TypeDecl::Kind::Select);
    ASSERT_EQ(paint.members.size(), 2u);
    // References are plain pointers to the elements of the schema's own lists, which is why
    // addresses are compared here.
    EXPECT_EQ(paint.members[0].entity, &schema.entities.at(0));
    EXPECT_EQ(paint.members[1].type, &schema.types.at(1));
    // Lookup ignores case, but the items keep the case in which they were written.
    EXPECT_THAT(schema.findType("colour")->items, ElementsAre("Red", "green"));

    const TypeRef& palette = schema.findType("PALETTE")->underlying;
    EXPECT_EQ(palette.lowerBound, 2);
    // An upper bound of '?' is held as no value.
    EXPECT_EQ(palette.upperBound, std::nullopt);
    EXPECT_EQ(palette.element->type, &paint);

    // Types and entities are looked up apart: neither function finds a name of the other kind.
    EXPECT_EQ(schema.findType("Shape"), nullptr);
    EXPECT_EQ(schema.findEntity("Paint"), nullptr);
}

TEST(Parser, ResolvesInheritanceAndAttributes) {
    const Schema schema = parseDeclarations(R"(
        ENTITY Leaf SUBTYPE OF (Left, Right);
        DERIVE
            SELF\Left.x : INTEGER := 1;
            SELF\Root.size : REAL := 2.E-5;
        END_ENTITY;
        ENTITY Root ABSTRACT SUPERTYPE OF (ONEOF (Left, Right) ANDOR (Left AND Right));
            x, y : OPTIONAL REAL;
            parent : Root;
        DERIVE
            size : REAL := x * y;
        INVERSE
            children : BAG [0:2] OF Leaf FOR PARENT;
            heir : Root FOR parent;
        UNIQUE
            UR1 : x, y;
            parent;
        END_ENTITY;
        ENTITY Left ABSTRACT SUPERTYPE SUBTYPE OF (Root); END_ENTITY;
        ENTITY Right SUBTYPE OF (root); END_ENTITY;)");
    // The entities stand in the order of their declaration, not of inheritance, so Leaf comes
    // first although it is built on all the others.
    const EntityDecl& leaf = schema.entities.at(0);
    const EntityDecl& root = schema.entities.at(1);
    const EntityDecl& left = schema.entities.at(2);
    const EntityDecl& right = schema.entities.at(3);

    EXPECT_TRUE(root.isAbstract && left.isAbstract && !right.isAbstract);
    EXPECT_EQ(root.supertype, nullptr);
    // Just the direct subtypes are listed. Leaf is missing here because it reaches Root through
    // Left and Right.
    EXPECT_THAT(root.subtypes, ElementsAre(&left, &right));
    // With several supertypes, the single pointer holds the first one named.
    EXPECT_EQ(leaf.supertype, &left);
    EXPECT_THAT(leaf.supertypes, ElementsAre(&left, &right));
    EXPECT_THAT(leaf.explicitAttributes, IsEmpty());

    // "x, y" makes two attributes from one line, and OPTIONAL applies to both; parent is the
    // third.
    ASSERT_EQ(root.explicitAttributes.size(), 3u);
    const ExplicitAttribute& y = root.explicitAttributes[1];
    const ExplicitAttribute& parent = root.explicitAttributes[2];
    EXPECT_EQ(y.name, "y");
    EXPECT_EQ(y.owner, &root);
    EXPECT_TRUE(y.optional && !parent.optional);

    EXPECT_EQ(root.derivedAttributes.at(0).redeclaredEntity, nullptr);
    EXPECT_EQ(leaf.derivedAttributes.at(0).redeclaredEntity, &left);
    // The text names Left, but x is declared in Root. The entity is kept as written, while the
    // attribute is traced up to its actual declaration.
    EXPECT_EQ(leaf.derivedAttributes.at(0).redeclaredAttribute, &root.explicitAttributes[0]);
    EXPECT_EQ(leaf.derivedAttributes.at(1).redeclaredEntity, &root);
    // Root.size is itself derived, so there is no explicit attribute to point to and the pointer
    // stays null although the entity is set.
    EXPECT_EQ(leaf.derivedAttributes.at(1).redeclaredAttribute, nullptr);

    const InverseAttribute& children = root.inverseAttributes.at(0);
    EXPECT_EQ(toString(children.type), "BAG [0:2] OF Leaf");
    EXPECT_EQ(children.entity, &leaf);
    EXPECT_EQ(children.attribute, &parent);
    EXPECT_FALSE(root.inverseAttributes.at(1).isAggregate());
}

TEST(Parser, PassesOverRemarksStringsAndAlgorithms) {
    // The traps are a schema inside a remark, unpaired quotes in remarks, remark openings and
    // END_ENTITY inside a string, and END_FUNCTION inside a string within a function. The final
    // remark ends with the text instead of a line break.
    const std::string text = R"(
        (* SCHEMA Decoy; (* nested *) ENTITY InRemark; END_ENTITY; it's *)
        SCHEMA Real_1 'version 1'; -- ENTITY InTail; (* it's
        CONSTANT origin : Only := Only(); END_CONSTANT;
        ENTITY Only;
        WHERE
            WR1 : 'it''s; END_ENTITY; (* --' <> "0000003B";
            {0 <= SIZEOF(QUERY(x <* [1:2] | x :<>: SELF)) < 1.5} AND (SELF :=: origin);
        END_ENTITY;
        FUNCTION Outer : STRING;
            FUNCTION Inner : BINARY; RETURN (%01); END_FUNCTION;
            TYPE Local = REAL; END_TYPE;
            RETURN ('END_FUNCTION;');
        END_FUNCTION;
        PROCEDURE Act; END_PROCEDURE;
        RULE Few FOR (Only); WHERE WR1 : SIZEOF(Only) <= 1; END_RULE;
        END_SCHEMA; -- no line end)";
    const Schema schema = parse(text);

    EXPECT_EQ(schema.name, "Real_1");
    EXPECT_EQ(schema.nameOffset, text.find("Real_1"));
    EXPECT_EQ(schema.entities.size(), 1u);
    EXPECT_THAT(schema.types, IsEmpty());
    // Inner belongs to the body of Outer and is not listed, just as the type Local is missing from
    // the schema's types.
    EXPECT_THAT(schema.functions, ElementsAre("Outer"));
    EXPECT_THAT(schema.rules, ElementsAre("Few"));
}

TEST(Parser, ResultOutlivesItsTextAndSurvivesAMove) {
    std::string text = "SCHEMA s; ENTITY e; a : ARRAY [0:n] OF e; END_ENTITY; END_SCHEMA;";
    Schema first = parse(text);
    const EntityDecl* entity = first.findEntity("e");

    // Overwriting at the same length reuses the buffer, so a view still pointing into the text
    // would now read '#' characters.
    text.assign(text.size(), '#');
    const Schema second = std::move(first);
    // Filling the moved-from schema again would disturb the second one if the two still shared
    // anything.
    first = parseDeclarations("ENTITY other; END_ENTITY;");

    // The same address as before the move: pointers to declarations have to stay valid when a
    // schema is moved.
    ASSERT_EQ(second.findEntity("E"), entity);
    EXPECT_EQ(toString(entity->explicitAttributes.at(0).type), "ARRAY [0:n] OF e");
}

} // namespace
} // namespace express
