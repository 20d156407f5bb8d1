/*
 * Tests what a schema offers once its text is read: lookup of entities and types, the parameters
 * an entity takes in order, and the slots of its inverse attributes. A provider is then bound to
 * one of its types, and the last two tests build schemas of their own, from faulty text and with
 * allocations that fail.
 */
#include "host/sdai/dictionary/type_provider.h"
#include "support/failing_allocations.h"
#include "toy_schema.h"

namespace {

using namespace KyDAI;
using testing::ElementsAre;

TEST(Dictionary, AnEntityHasWhatItInheritsFirst) {
    const Schema& schema = *toy::schema();
    const EntityPtr bolt = schema.find("bOLT");
    ASSERT_TRUE(bolt);
    EXPECT_EQ(bolt->name(), "bolt");
    EXPECT_FALSE(schema.find("label"));
    EXPECT_TRUE(bolt->isKindOf(schema.findEntity("thing")));
    EXPECT_FALSE(schema.findEntity("thing")->isKindOf(bolt.get()));

    std::vector<std::string> parameters;
    for (const auto& [attribute, isDerived] : bolt->parameters()) {
        parameters.push_back(std::string(attribute->name()) + (isDerived ? " derived" : "") +
                             (attribute->isBinary() ? " binary" : ""));
    }
    EXPECT_THAT(parameters, ElementsAre("name", "paint derived", "thread binary"));

    // In part, paint is an ordinary attribute at place 1; bolt derives it without moving it, so it
    // stays between name and thread.
    const Entity::Parameter& paint = schema.findEntity("part")->parameters()[1];
    EXPECT_FALSE(paint.isDerived);
    EXPECT_EQ(paint.attribute->enumerationType(), toy::enumerationType("colour"));

    EXPECT_EQ(bolt->inverseKeys().getByNameInverse("groups")->slot, InverseSlot{0});
    EXPECT_EQ(bolt->inverseKeys().getByNameInverse("leads")->slot, InverseSlot{1});
}

TEST(Dictionary, AProviderBindsOnlyToATypeOfItsKind) {
    struct Provider : SelectTypeProvider {
        using SelectTypeProvider::initSchemaType;
    } provider;
    provider.initSchemaType(toy::schema()->types(), "measure");
    EXPECT_EQ(provider.getSchemaType()->name(), "measure");
    // Colour is an enumeration, so the select provider loses even the binding it had.
    provider.initSchemaType(toy::schema()->types(), "colour");
    EXPECT_EQ(provider.getSchemaType(), nullptr);
}

TEST(Dictionary, BadTextIsASyntaxErrorWithItsPlace) {
    EXPECT_THAT([] { ExpRT::initSchema("SCHEMA S;\nENTITY ;"); },
                testing::Throws<KyError>(testing::AllOf(
                    testing::Property(&KyError::code, KyResult::SyntaxError),
                    testing::Property(&KyError::what, testing::ContainsRegex("2.*8")))));
    EXPECT_THROW(ExpRT::initSchema(nullptr), KyError);
}

TEST(Dictionary, BuildingLeaksNothingWhereverItFails) {
    EXPECT_GT(failEachAllocation([](AllocationWatch& watch) { watch.survives(toy::makeSchema); }),
              50U);
}

} // namespace
