/*
 * Feeds the parser text that is wrong, cut short or extremely deep, and checks that it answers
 * with an Error at the right place instead of accepting the text or running out of stack. Small
 * helpers build the texts: inSchema() wraps declarations, repeated() and chain() make deep ones,
 * and complaint() turns the outcome of parse() into a string, so that an empty string means the
 * text was accepted.
 */
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "express/parser.h"

namespace express {
namespace {

using testing::HasSubstr;

// Well beyond kMaxDepth, and deep enough that recursion once per level would be likely to exhaust
// the stack.
constexpr int kMany = 50'000;

std::string inSchema(const std::string& declarations) {
    return "SCHEMA s;\n" + declarations + "\nEND_SCHEMA;";
}

// What parse() has against `text`; empty if nothing.
std::string complaint(std::string_view text) {
    try {
        parse(text);
        return {};
    } catch (const Error& error) {
        return error.what();
    }
}

std::string repeated(std::string_view piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

// Entities or types n0 ... n<links>, each made from its neighbour: the one that is declared before
// it or, if `forward`, after it.
std::string chain(bool ofEntities, int links, bool forward) {
    std::string text;
    for (int i = 0; i <= links; ++i) {
        const std::string name = "n" + std::to_string(i);
        // With two links, a forward chain of types reads n0 = n1, n1 = n2, n2 = REAL, and a
        // backward one n0 = REAL, n1 = n0, n2 = n1. The neighbour computed for the root, n3 or
        // n-1, does not exist and is left out of the text.
        const std::string other = "n" + std::to_string(forward ? i + 1 : i - 1);
        const bool isRoot = i == (forward ? links : 0);
        if (ofEntities)
            text +=
                "ENTITY " + name + (isRoot ? "" : " SUBTYPE OF (" + other + ")") + "; END_ENTITY;";
        else
            text += "TYPE " + name + " = " + (isRoot ? "REAL" : other) + "; END_TYPE;";
    }
    return inSchema(text);
}

TEST(BadText, IsReportedWhereTheFaultIs) {
    // The caret marks the place, and is taken out.
    const std::pair<std::string, const char*> cases[] = {
        {"^(* (* *)", "this remark is never closed"},
        {"TYPE t = REAL; WHERE ^'it''s", "this string is never closed"},
        {"ENTITY e^\xC3\xA9;", "unexpected character"},
        {"^USE FROM other;", "expected a declaration or 'END_SCHEMA', found 'USE'"},
        {"TYPE t = REAL ^END_TYPE;", "expected ';', found 'END_TYPE'"},
        {"TYPE ^real = REAL; END_TYPE;", "expected a name, found 'real'"},
        {"TYPE t = SET OF ^UNIQUE REAL; END_TYPE;", "expected a type"},
        {"TYPE t = ARRAY ^OF REAL; END_TYPE;", "expected '['"},
        {"TYPE t = LIST [1:^2147483648] OF REAL; END_TYPE;", "out of range"},
        {"TYPE t = REAL; WHERE w : (a[1^) > 0; END_TYPE;", "expected ']', found ')'"},
        {"TYPE t = REAL; WHERE w : ^; END_TYPE;", "expected an expression"},
        {"ENTITY e; WHERE w : TRUE ^END_ENTITY; ENTITY f; END_ENTITY;", "expected ';'"},
        {"ENTITY e; DERIVE a : REAL := 1 b ^: REAL := 2; END_ENTITY;", "expected ';'"},
        {"ENTITY e SUPERTYPE OF (ONEOF (e ^e)); END_ENTITY;", "expected ')'"},
        {"FUNCTION ^f : REAL; FUNCTION g : REAL; END_FUNCTION;", "'f' has no END_FUNCTION"},
        {"ENTITY e; END_ENTITY; END_SCHEMA; ^SCHEMA t;", "expected the end of the text"},

        {"ENTITY e; a : LIST OF ^x; END_ENTITY;", "'x' is neither a type nor an entity"},
        {"TYPE t = SELECT (^x); END_TYPE;", "'x' is neither a type nor an entity"},
        {"TYPE t = REAL; END_TYPE; ENTITY e SUBTYPE OF (^t); END_ENTITY;", "'t' is not an entity"},
        {"ENTITY e SUPERTYPE OF (^x); END_ENTITY;", "'x' is not an entity"},
        {"ENTITY e; INVERSE i : e FOR ^x; END_ENTITY;", "'x' is not an attribute of e"},
        {"ENTITY e; INVERSE i : e FOR ^i; END_ENTITY;", "'i' is not an explicit attribute"},
        {"ENTITY e; DERIVE SELF\\^e.a : REAL := 1; END_ENTITY;", "'e' is not a supertype of e"},
        {"ENTITY e; END_ENTITY; ENTITY f SUBTYPE OF (e); DERIVE SELF\\e.^x : e := 1; END_ENTITY;",
         "'x' is not an attribute of e"},

        {"ENTITY e; END_ENTITY; TYPE ^E = REAL; END_TYPE;", "'E' appears twice"},
        {"TYPE t = ENUMERATION OF (a, b, ^A); END_TYPE;", "'A' appears twice"},
        {"ENTITY e; a : REAL; DERIVE ^A : REAL := 1; END_ENTITY;", "'A' appears twice"},
        {"ENTITY e; END_ENTITY; ENTITY f SUBTYPE OF (e, ^e); END_ENTITY;", "'e' appears twice"},

        {"ENTITY ^e SUBTYPE OF (f); END_ENTITY; ENTITY f SUBTYPE OF (e); END_ENTITY;",
         "'e' is its own supertype"},
        {"TYPE ^t = t; END_TYPE;", "'t' is made of itself"},
        {"TYPE ^t = SET OF u; END_TYPE; TYPE u = SELECT (t); END_TYPE;", "'t' is made of itself"},
    };
    // Each pair is taken by value because the caret is erased from the string below.
    for (auto [declarations, message] : cases) {
        SCOPED_TRACE(declarations);
        // Columns count from 1 and offsets from 0. In "TYPE ^real" the caret has offset 5, and
        // once it is gone the faulty name starts at column 6.
        const std::size_t caret = declarations.find('^');
        try {
            parse(inSchema(declarations.erase(caret, 1)));
            ADD_FAILURE() << "accepted";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(message));
            EXPECT_EQ(error.line(), 2u);
            EXPECT_EQ(error.column(), caret + 1);
        }
    }
}

TEST(BadText, MustDeclareSomething) {
    EXPECT_EQ(complaint({}), "line 1, column 1: expected 'SCHEMA', found the end of the text");
    EXPECT_EQ(complaint(inSchema("")), "line 3, column 1: the schema declares nothing");
}

TEST(BadText, IsRefusedWhereverItIsCutShort) {
    // Nested and tail remarks, bounds, strings with doubled quotes, long operators and a real with
    // an exponent are packed in, so that some cuts fall in the middle of each. Nothing may follow
    // the last semicolon: with a trailing space, the longest cut would still be a complete schema
    // and be accepted.
    const std::string_view text = R"(SCHEMA s; (* (* *) *) -- tail
        TYPE t = LIST [1:?] OF STRING(8) FIXED; WHERE w : ('a''b' :<>: 1.E-5); END_TYPE;
        ENTITY e SUPERTYPE OF (ONEOF (f)); a : e; INVERSE i : SET OF e FOR a; END_ENTITY;
        ENTITY f SUBTYPE OF (e); DERIVE SELF\e.a : f := SELF; END_ENTITY;
        RULE r FOR (e); END_RULE; END_SCHEMA;)";
    // The whole text must pass first, or the refusals below would prove nothing about the cuts.
    ASSERT_EQ(complaint(text), "");
    for (std::size_t size = 0; size < text.size(); ++size) {
        // A copy with no terminator, so that the sanitizer sees any read past the end.
        const std::vector<char> cut(text.begin(), text.begin() + size);
        EXPECT_NE(complaint({cut.data(), size}), "") << size;
    }
}

TEST(BadText, ChainsAreLimitedInEitherOrder) {
    for (const bool ofEntities : {false, true}) {
        for (const bool forward : {false, true}) {
            // The limit itself is still accepted and one link more is refused. The direction
            // matters because a neighbour declared later is not yet known when its name is read,
            // so the two orders can take different paths through the parser.
            EXPECT_EQ(complaint(chain(ofEntities, kMaxDepth, forward)), "");
            EXPECT_THAT(complaint(chain(ofEntities, kMaxDepth + 1, forward)), HasSubstr(" too "));
            EXPECT_THAT(complaint(chain(ofEntities, kMany, forward)), HasSubstr(" too "));
        }
    }
}

TEST(BadText, NestingDoesNotExhaustTheStack) {
    const auto nested = [](const char* opening, const char* middle, const char* closing) {
        return repeated(opening, kMany) + middle + repeated(closing, kMany);
    };
    const std::string declarations[] = {
        nested("(* ", "", " *)") + "ENTITY e; END_ENTITY;",
        "ENTITY e; WHERE " + nested("([{", "1", "}])") + "; END_ENTITY;",
        "ENTITY e SUPERTYPE OF (" + nested("ONEOF (", "e", ")") + "); END_ENTITY;",
        nested("FUNCTION f : REAL;", "", "END_FUNCTION;"),
    };
    for (const std::string& declaration : declarations)
        EXPECT_EQ(complaint(inSchema(declaration)), "");

    // Unlike the nestings above, which must be accepted at any of these depths, an aggregate type
    // this deep has to be refused with a message.
    EXPECT_THAT(complaint(inSchema("TYPE t = " + nested("SET OF ", "REAL", "") + "; END_TYPE;")),
                HasSubstr("nested too deeply"));
}

} // namespace
} // namespace express
