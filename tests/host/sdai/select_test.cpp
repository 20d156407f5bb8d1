/*
 * Pins down how enumeration, logical and select values behave: which conversions they take, how
 * they compare, and that a refused or failed conversion leaves the old value. The helpers build a
 * value in two steps, first the member or type, then the content, and samples() gathers mutually
 * unequal selects that the Selects tests convert, sort and compare pairwise. Some tests pick
 * samples by index, so their order matters. Types and instances come from the toy schema.
 */
#include "host/sdai/values/enum.h"
#include "support/failing_allocations.h"
#include "toy_schema.h"

namespace {

using namespace KyDAI;
using testing::ElementsAre;

// The member has to be named before its value is set; when the name is refused, && skips the
// setter. A null type gives a select that is not held to a schema, so it even takes "amber" as
// Colour.
template <class Set, class Value>
Select named(const char* member, Set set, const Value& value,
             const SelectType* type = toy::selectType("value")) {
    Select select(type);
    EXPECT_TRUE(select.underlyingTypeName(member) && (select.*set)(value)) << member;
    return select;
}

// The result of setTextValue is not checked, so a misspelt item gives an unset value rather than a
// failure here.
Enum item(const char* enumeration, const char* text) {
    Enum value(toy::enumerationType(enumeration));
    value.setTextValue(text);
    return value;
}

TEST(Enum, TakesOnlyItsOwnItems) {
    Enum colour(toy::enumerationType("colour"));
    EXPECT_STREQ(colour.getTextValue(), "\xFF");
    EXPECT_TRUE(KyRxValue("gREEN") >> colour);

    Enum light = item("light", "red");
    // Each refusal returns false, so || goes on to the next attempt, and GREEN must outlast them
    // all. Amber is an item of light, not of colour.
    EXPECT_FALSE(colour.setIntValue(2) || colour.setIntValue(-2) || colour.setTextValue("Amber"));
    // The red of light is refused for its type, although colour has a red too, and a bare 0 is not
    // taken as an ordinal.
    EXPECT_FALSE(KyRxValue(&light) >> colour || KyRxValue(0) >> colour);
    EXPECT_STREQ(colour.getTextValue(), "GREEN");
    EXPECT_EQ(colour.getIntValue(), 1);

    Enum red = item("colour", "red");
    EXPECT_TRUE(red.getSchemaType()->getSpecifiedValueType()->specify(&red) >> colour);
    EXPECT_EQ(colour, red);
    EXPECT_NE(colour, light);

    EXPECT_TRUE(KyRxValue(unsetAnsiString()) >> colour);
    EXPECT_EQ(colour, Enum());
    EXPECT_FALSE(Enum().setIntValue(0) || Enum().setTextValue("Red"));
}

TEST(Logical, ConvertsOnlyWhatHasAMeaning) {
    Boolean boolean = Boolean::Unset;
    Logical logical = Logical::Unset;
    bool flag = false;
    // 4U is refused by Boolean yet gives Logical::Unknown below, and a signed int is refused by
    // Logical even when it is 1.
    EXPECT_FALSE(KyRxValue(boolean) >> flag || KyRxValue(4U) >> boolean || KyRxValue(1) >> logical);
    EXPECT_TRUE(KyRxValue(true) >> boolean && KyRxValue(boolean) >> flag && flag);
    EXPECT_TRUE(KyRxValue(4U) >> logical);
    EXPECT_EQ(logical, Logical::Unknown);
}

class Selects : public testing::Test {
protected:
    // No two of them are equal.
    std::vector<Select> samples() const {
        Select reference(toy::selectType("value"));
        Select otherReference = reference;
        reference.setHandle(part);
        otherReference.setHandle(bolt);
        // Many samples differ from another in one respect, such as 1.0 under Distance and
        // PositiveDistance, or the text 0F as Label and as Blob. Index 1 refers to the part, 13 is
        // the Blob and 14 the Colour; a sample inserted before these shifts what the tests look
        // at.
        return {
            Select(toy::selectType("value")),
            reference,
            otherReference,
            named("Count", &Select::setInt32, 1),
            named("Count", &Select::setInt32, -1),
            named("Distance", &Select::setDouble, 1.0),
            named("Distance", &Select::setDouble, 1.0 + 1e-14),
            named("PositiveDistance", &Select::setDouble, 1.0),
            named("Flag", &Select::setBoolean, Boolean::True),
            named("Verdict", &Select::setLogical, Logical::True),
            named("Verdict", &Select::setLogical, Logical::Unknown),
            named("Label", &Select::setString, "0F"),
            named("Label", &Select::setString, ""),
            named("Blob", &Select::setString, "0F"),
            named("Colour", &Select::setEnumeration, "red"),
            named("Indexes", &Select::setInt32Array, KyArray<int>{1}),
            named("Indexes", &Select::setInt32Array, KyArray<int>{1, 2}),
            named("Complex", &Select::setDoubleArray, KyArray<double>{1, 2}),
            named("Complex", &Select::setDoubleArray, KyArray<double>{1, unsetDouble}),
            named("Things", &Select::setHandleArray, KyArray<KyDAIObjectId>{bolt, part}),
        };
    }

    // Declared first because part and bolt are appended to it as the fixture is built, and members
    // are initialised in declaration order.
    const ModelPtr model = toy::makeModel();
    const KyDAIObjectId part = toy::append(*model, "Part");
    const KyDAIObjectId bolt = toy::append(*model, "Bolt");
};

TEST_F(Selects, HoldEveryKindOfMemberAndReportItInLowerCase) {
    const std::vector<Select> all = samples();
    std::string names;
    for (const Select& select : all)
        names += std::string(select.underlyingTypeName()) + ' ';
    EXPECT_EQ(names, " thing bolt count count distance distance positivedistance flag verdict "
                     "verdict label label blob colour indexes indexes complex complex things ");
    EXPECT_EQ(std::ranges::count(all, 1, &Select::exists), std::ssize(all) - 1);

    EXPECT_EQ(all[13].kind(), ValueKind::Binary);
    EXPECT_EQ(all[14].getString(), "RED");
    // The array was set as bolt, part and comes back sorted; a getter of another kind gives the
    // unset marker.
    EXPECT_THAT(all.back().getHandleArray(), ElementsAre(part, bolt));
    EXPECT_EQ(all.back().getInt32(), unsetInteger);
}

TEST_F(Selects, OrderAgreesWithEqualityAndIgnoresTheSchemaType) {
    std::vector<Select> sorted = samples();
    std::ranges::sort(sorted, std::less<>());
    // Erasing the part after the sort shows that order and equality do not depend on whether the
    // instance still exists.
    model->eraseEntityInstance(part);
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        for (std::size_t j = 0; j < sorted.size(); ++j) {
            EXPECT_EQ(sorted[i] == sorted[j], i == j) << i << ' ' << j;
            EXPECT_EQ(sorted[i] < sorted[j], i < j) << i << ' ' << j;
        }
    }
    EXPECT_EQ(sorted[1].exists(), 0) << "it is erased";

    EXPECT_EQ(toy::count(3, "measure"), toy::count(3));
    EXPECT_EQ(named("COUNT", &Select::setInt32, 3, nullptr), toy::count(3));
    // Naming a member does not make a select set: with an unset double it still equals an empty
    // one.
    EXPECT_EQ(named("Distance", &Select::setDouble, unsetDouble), emptySelect());
}

TEST_F(Selects, AnyIsAssignedOrConvertedOverAnyOther) {
    for (const Select& before : samples()) {
        for (Select& source : samples()) {
            Select assigned = before, converted = before, untyped;
            assigned = source;
            EXPECT_TRUE(KyRxValue(source) >> converted && KyRxValue(&source) >> untyped);
            EXPECT_THAT((std::array{assigned, converted, untyped}), testing::Each(source));
            // Conversion copies the value but not the schema type of the source.
            EXPECT_EQ(untyped.getSchemaType(), nullptr);
        }
    }
}

TEST_F(Selects, ConvertWhatNamesOneMember) {
    // The tag names the member, which a bare 2.5 cannot do, since Distance and PositiveDistance
    // both hold a double.
    const KyRxSpecifiedValueType distance(KyRxValueType::Desc<double>::value(), "Distance");
    Enum green = item("colour", "green");
    const std::pair<KyRxValue, Select> cases[] = {
        {7, toy::count(7)},
        {toy::count(7, "measure"), toy::count(7)},
        {distance.specify(2.5), named("Distance", &Select::setDouble, 2.5)},
        {"text", named("Label", &Select::setString, "text")},
        {false, named("Flag", &Select::setBoolean, Boolean::False)},
        {Logical::False, named("Verdict", &Select::setLogical, Logical::False)},
        {&green, named("Colour", &Select::setEnumeration, "GREEN")},
        {KyArray<int>{4}, named("Indexes", &Select::setInt32Array, KyArray<int>{4})},
        {part, samples()[1]},
        {KyDAIObjectId::kNull, emptySelect()},
    };
    for (const auto& conversion : cases) {
        // When an allocation fails, the target must still be count 1: a conversion either
        // completes or leaves no trace.
        failEachAllocation([&](AllocationWatch& watch) {
            Select target = toy::count(1);
            const bool done = watch.survives([&] { EXPECT_TRUE(conversion.first >> target); });
            EXPECT_EQ(target, done ? conversion.second : toy::count(1));
            EXPECT_EQ(target.getSchemaType(), toy::selectType("value"));
        });
    }
}

TEST_F(Selects, ARefusalChangesNothing) {
    Enum amber = item("light", "amber");
    const std::pair<const char*, KyRxValue> cases[] = {
        {"measure", 2.5}, // Two members are REALs.
        {"measure", "text"},
        {"measure", part},
        {"measure", named("Label", &Select::setString, "text")},
        {"value", KyRxValue()},
        {"value", static_cast<Select*>(nullptr)},
        {"value", &amber},
        {"value", named("Colour", &Select::setEnumeration, "amber", nullptr)},
    };
    for (const auto& [type, value] : cases) {
        Select target = toy::count(1, type);
        EXPECT_FALSE(value >> target);
        EXPECT_EQ(target, toy::count(1));
    }

    Select colour = named("Colour", &Select::setEnumeration, "red");
    EXPECT_FALSE(colour.underlyingTypeName("Light") || colour.setEnumeration("Amber"));
    EXPECT_EQ(colour.getString(), "RED");
    EXPECT_TRUE(colour.underlyingTypeName("Label"));
    EXPECT_FALSE(colour.setInt32(1)) << "another member has been named";

    // A member that the schema type does not have, or has as another kind, takes no item.
    for (const MemberType* foreign : {&MemberType::of("Light", ValueKind::Enumeration),
                                      &MemberType::of("Label", ValueKind::Enumeration)}) {
        Select started(toy::selectType("value"));
        // startValueOf takes the foreign member without a check, so the refusal is left to
        // setEnumeration. Both enumerations have a red, so the text is not the reason.
        started.startValueOf(*foreign);
        EXPECT_FALSE(started.setEnumeration("red")) << foreign->name.view();
        EXPECT_TRUE(isUnset(started));
    }
}

} // namespace
