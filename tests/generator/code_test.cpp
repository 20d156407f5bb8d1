/*
 * Checks how templates are filled: layout, the lookup of holes, and the gaps between pieces.
 */
#include "generator/code.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using namespace generator;

TEST(Templates, LoseTheirIndentationAndGiveItToValuesOfSeveralLines) {
    const HasHoles subject{{{"Name", "outer"}, {"body", "first;\n\nsecond;"}, {"none", ""}}};
    const char* const pattern = R"(
        void $Name$() {
            $none$
            $body$
        }


        struct $Name$$none$ {

            $none$
        };
    )";
    // The body's second line gets the indentation of its hole, lines holding just an empty value
    // vanish, two blank lines shrink to one, and those next to a brace go.
    EXPECT_EQ(fill(pattern, subject), "void outer() {\n    first;\n\n    second;\n}\n\n"
                                      "struct outer {\n};");
}

TEST(Templates, TakeTheNearestValueAsItIs) {
    // The nearer value wins, and a value that looks like a hole is not filled again.
    EXPECT_EQ(fill("$a$ $b$", {{{"a", "far"}, {"b", "$a$"}}}, {{"a", "near"}}), "near $a$");
}

TEST(Templates, WithAnUnknownOrOpenHoleAreRefused) {
    EXPECT_THROW(fill("$unknown$"), std::logic_error);
    EXPECT_THROW(fill("$a", {{{"a", ""}}}), std::logic_error);
}

TEST(Templates, LeaveNoGapForWhatIsEmpty) {
    const std::vector<HasHoles> subjects{
        {{{"x", ""}}}, {{{"x", "1"}}}, {{{"x", ""}}}, {{{"x", "2"}}}};
    EXPECT_EQ(each(subjects, "$x$"), "1\n2");

    Code code;
    for (const HasHoles& subject : subjects)
        code.emit("$x$", subject);
    // emit() puts a blank line between pieces, where each() puts a line break.
    EXPECT_EQ(code.text(), "1\n\n2");
}

} // namespace
