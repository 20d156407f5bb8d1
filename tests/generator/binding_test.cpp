/*
 * Checks two steps between a parsed schema and the generated C++: the numbering of names, and the
 * refusal of schemas that Binding cannot express.
 */
#include "generator/binding.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "express/parser.h"

namespace {

using namespace generator;

TEST(Numbering, IgnoresCaseUnlessNothingElseDiffersAndPassesOverSkippedValues) {
    // Numbers start at 1 and pass over 2, 4 to 6 and 9. The 7 stands after '#', which opens a
    // remark, so Aa does get it. Beam comes before BSpline because case is ignored, while ModelOr
    // and Modelor differ in nothing else and are ordered by it.
    const auto numbered = numberNames({"BSpline", "Beam", "Modelor", "ModelOr", "A1", "Aa", "A"}, 1,
                                      "2 4-6 # 7\n 9-9");
    EXPECT_EQ(each(numbered, "$Name$ $number$"),
              "A 1\nA1 3\nAa 7\nBeam 8\nBSpline 10\nModelOr 11\nModelor 12");
}

TEST(Binding, RefusesWhatItHasNoCppFor) {
    const std::pair<const char*, const char*> refusals[] = {
        {"ENTITY C; X : BAG OF INTEGER; END_ENTITY;", "no container for BAG"},
        {"ENTITY C; X : LIST OF BOOLEAN; END_ENTITY;", "no container for LIST"},
        {"ENTITY C; X : SET OF LIST OF REAL; END_ENTITY;", "no container for SET"},
        {"ENTITY C; X : LIST OF LIST OF LIST OF REAL; END_ENTITY;", "no container for LIST"},
        {"ENTITY C; X : ARRAY [1:?] OF REAL; END_ENTITY;", "no container for ARRAY"},
        {"ENTITY C SUBTYPE OF (A, B); END_ENTITY;", "C has several supertypes"},
        {"ENTITY C SUBTYPE OF (A); INVERSE Users : SET OF C FOR Used; END_ENTITY;",
         "C.Users is for an inherited attribute"},
    };
    for (const auto& [declaration, message] : refusals) {
        // Parsing happens outside the checked lambda: these schemas are valid for the parser, and
        // the error must come from Binding.
        const express::Schema schema =
            express::parse(std::string("SCHEMA S; ENTITY A; Used : A; END_ENTITY; "
                                       "ENTITY B; END_ENTITY; ") +
                           declaration + " END_SCHEMA;");
        EXPECT_THAT([&] { Binding(schema, {}); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
    }
}

} // namespace
