/*
 * Checks the typed wrappers that write to and read from a KyDAI::Select. The first test walks the
 * catalogue, whose rows tie a member's setter and test to the function that makes its select: a
 * sample value goes in, and the written text and the tests of the sibling members are read back.
 * The other tests cover values that empty a select, enumerators, and a wrapper laid over a select
 * of another type.
 */
#include <functional>

#include "brisane/catalogue/catalogue.h"
#include "brisane/entities/IfcFacilityPart.h"
#include "brisane/entities/IfcPerson.h"
#include "brisane/running_module.h"
#include "brisane/valuetypes/IfcActorSelect.h"
#include "brisane/valuetypes/IfcPresentationStyleSelect.h"
#include "brisane/valuetypes/IfcSimpleValue.h"
#include "brisane/valuetypes/IfcValue.h"
#include "host/sdai/dictionary/select_type.h"

namespace {

using namespace KyBrisane;
using catalogue::WrapperMember;

using Wrappers = RunningModule;

TEST_F(Wrappers, EachSetterStoresItsValueAndMakesItsOwnTestTrueAndNoOther) {
    ASSERT_EQ(catalogue::wrapperMembers().size(), 608u);
    for (const WrapperMember& row : catalogue::wrapperMembers()) {
        SCOPED_TRACE(std::string(row.select) + "::set" + row.member);
        const express::TypeDecl& type = *samples::schema().findType(row.select);
        const auto members = express::flattenedMembers(type);
        // The inner star yields the pointer that the iterator stands on and the outer one the
        // member itself, so each row has to name one of the flattened members.
        const express::TypeRef& member = **std::ranges::find_if(
            members, [&](const auto* each) { return samples::nameOf(*each) == row.member; });

        KyDAI::Select select = row.createEmptySelect();
        EXPECT_EQ(select.getSchemaType()->name().view(), samples::lowerCase(row.select));
        EXPECT_FALSE(row.test(select));

        const samples::Sample sample = sampler.sampleOf(member);
        const std::optional<int> item = samples::itemNumberOf(sample, member);
        row.set(select, item ? KyRxValue(*item) : sample.value);

        express::TypeRef selectType;
        selectType.kind = express::TypeRef::Kind::Named;
        selectType.type = &type;
        // An entity is written bare. Any other member is wrapped in its type name, as in
        // IFCLABEL(...), because the value alone would not tell which member is meant.
        EXPECT_EQ(samples::stepText(select, selectType),
                  member.entity ? sample.step
                                : samples::upperCase(row.member) + '(' + sample.step + ')');

        std::vector<std::string> trueTests;
        for (const WrapperMember& other : catalogue::wrapperMembers()) {
            // Rows of one select share the same createEmptySelect, so comparing it picks out the
            // siblings. The row itself is among them, hence exactly one hit.
            if (other.createEmptySelect == row.createEmptySelect && other.test(select))
                trueTests.emplace_back(other.member);
        }
        EXPECT_THAT(trueTests, testing::ElementsAre(row.member));
    }
}

TEST_F(Wrappers, AnInstanceWithoutAnIdentifierEmptiesTheSelect) {
    const auto outside = IfcPerson::createObject();
    // The cast is needed because the braced list must have a single element type, and a plain
    // nullptr has its own.
    for (IfcPerson* person : {outside.get(), static_cast<IfcPerson*>(nullptr)}) {
        KyDAI::Select select = IfcActorSelect::createEmptySelect();
        IfcActorSelect actor(select);
        actor.setIfcPerson(create<IfcPerson>().get());
        actor.setIfcPerson(person);
        EXPECT_EQ(select.exists(), 0);
        EXPECT_FALSE(actor.isIfcPerson());
    }
}

TEST_F(Wrappers, AnUnsetMarkerEmptiesTheSelect) {
    const std::function<void(IfcValue&)> markers[] = {
        [](IfcValue& value) { value.setIfcReal(NAN); },
        [](IfcValue& value) { value.setIfcLengthMeasure(KyDAI::unsetDouble); },
        [](IfcValue& value) { value.setIfcInteger(KyDAI::unsetInteger); },
        [](IfcValue& value) { value.setIfcBoolean(KyDAI::Boolean::Unset); },
        [](IfcValue& value) { value.setIfcLogical(KyDAI::Logical::Unset); },
        [](IfcValue& value) { value.setIfcLabel(KyDAI::unsetAnsiString()); },
    };
    for (const auto& storeMarker : markers) {
        KyDAI::Select select = IfcValue::createEmptySelect();
        IfcValue value(select);
        // Without a value stored first, a setter that did nothing would pass as well.
        value.setIfcLabel("replaced");
        storeMarker(value);
        // The loop variable is a reference into the array, so the subtraction gives the index of
        // the failing marker.
        EXPECT_EQ(select.exists(), 0) << &storeMarker - markers;
        EXPECT_EQ(select.underlyingTypeName(), "") << &storeMarker - markers;
    }
}

TEST_F(Wrappers, EnumeratorsAreStoredAsTypeAndItem) {
    const auto part = create<IfcFacilityPart>();
    part->predefinedType().setIfcRoadPartTypeEnum(IfcRoadPartTypeEnum::SIDEWALK);
    EXPECT_EQ(textOf(*part, "predefinedtype"), "IFCROADPARTTYPEENUM(.SIDEWALK.)");
    part->predefinedType().setIfcBridgePartTypeEnum(IfcBridgePartTypeEnum::Unset);
    EXPECT_FALSE(part->testAttr("predefinedtype"));

    KyDAI::Select style = IfcPresentationStyleSelect::createEmptySelect();
    IfcPresentationStyleSelect(style).setIfcNullStyle(IfcNullStyle::NULL_);
    // The item reads back without the underscore, which the C++ name needs because NULL is a
    // macro.
    EXPECT_EQ(style.getString(), "NULL");
}

TEST_F(Wrappers, OneOfAnotherTypeStoresWhatTheSelectHasAMemberFor) {
    KyDAI::Select select = IfcSimpleValue::createEmptySelect();
    IfcValue value(select);
    value.setIfcLabel("kept");
    // The select was made for IfcSimpleValue, which has no length measure among its members. The
    // setter must therefore leave the label in place rather than store the number or empty the
    // select.
    value.setIfcLengthMeasure(2.5);
    EXPECT_TRUE(value.isIfcLabel());
    EXPECT_EQ(select.getString(), "kept");
}

} // namespace
