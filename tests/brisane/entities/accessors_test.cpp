/*
 * Checks the typed accessors of the entity classes against the generic access by name, which
 * serves as the reference. Two tests loop over the whole catalogue: one writes on one path and
 * reads on the other, the other lowers the access mode and compares the refusals. The remaining
 * tests pin down single behaviours with chosen classes: markers for unset values, setters that
 * leave inverses alone, getters that replace or append, and wrappers that are views of an
 * instance's selects.
 */
#include <map>

#include "brisane/catalogue/catalogue.h"
#include "brisane/entities/IfcCartesianPointList3D.h"
#include "brisane/entities/IfcPersonAndOrganization.h"
#include "brisane/entities/IfcPropertyListValue.h"
#include "brisane/entities/IfcPropertySingleValue.h"
#include "brisane/entities/IfcRecurrencePattern.h"
#include "brisane/entities/IfcWallStandardCase.h"
#include "brisane/running_module.h"

namespace {

using namespace KyBrisane;
using catalogue::Accessor;
using catalogue::Role;
using testing::ElementsAre;
using testing::Pair;

using Accessors = RunningModule;

const express::EntityDecl& entityOf(const Accessor& accessor) {
    return *samples::schema().findEntity(accessor.entity);
}

// Dereferences the result of the search directly, so the attribute must be in the list that is
// passed. The catalogue ensures this by listing an accessor under the entity that declares its
// attribute; the caller still has to choose between the explicit and the inverse list.
template <class Attribute>
const express::TypeRef& typeOf(const Accessor& accessor, const std::vector<Attribute>& declared) {
    return std::ranges::find(declared, accessor.attribute, &Attribute::name)->type;
}

TEST_F(Accessors, EachReachesTheMemberThatGenericAccessReaches) {
    std::map<Role, int> counts;
    for (const Accessor& accessor : catalogue::accessors()) {
        SCOPED_TRACE(std::string(accessor.entity) + "::" + accessor.function);
        ++counts[accessor.role];
        const express::EntityDecl& entity = entityOf(accessor);
        const KyIfc::KyIfcEntityPtr instance = sampler.create(entity);
        const std::string name = samples::lowerCase(accessor.attribute);

        if (accessor.role == Role::InverseGetter) {
            const express::TypeRef& type = typeOf(accessor, entity.inverseAttributes);
            EXPECT_EQ(samples::stepText(accessor.call(*instance, {}), type),
                      type.element ? "()" : "$");
            // The instance's own identifier serves as the referring one, as only the stored value
            // matters here and not whether the relation makes sense.
            ASSERT_TRUE(instance->putInverseAttr(name.c_str(), instance->id()));
            EXPECT_EQ(samples::stepText(accessor.call(*instance, {}), type),
                      textOf(*instance, name));
            continue;
        }

        const express::TypeRef& type = typeOf(accessor, entity.explicitAttributes);
        const samples::Sample sample = sampler.sampleOf(type);
        // Has a value where the typed function deals in enumerators; these pass through the
        // catalogue as int, while the generic access takes the sample's own value.
        const std::optional<int> item = samples::itemNumberOf(sample, type);
        if (accessor.role == Role::Setter) {
            accessor.call(*instance, item ? KyRxValue(*item) : sample.value);
            EXPECT_EQ(textOf(*instance, name), sample.step);
            continue;
        }

        ASSERT_TRUE(instance->putAttr(name.c_str(), sample.value));
        const KyRxValue result = accessor.call(*instance, {});
        if (accessor.role == Role::Aggregate || accessor.role == Role::Select) {
            // The payload of both results holds a pointer to the member. Comparing these pointers
            // instead of the contents shows that the accessor hands out the instance's own
            // aggregate or select and not a copy.
            const auto addressIn = [](const KyRxValue& value) {
                return *static_cast<const void* const*>(value.payload());
            };
            EXPECT_EQ(addressIn(result), addressIn(instance->getAttr(name.c_str())));
        } else if (item) {
            EXPECT_THAT(result.getIf<int>(), testing::Pointee(*item));
        } else {
            EXPECT_EQ(samples::stepText(result, type), sample.step);
        }
    }
    // The numbers guard against rows that go missing from the catalogue, which the loop alone
    // would not notice. They also fit together: each attribute that is no select has a getter and
    // either a setter or an aggregate accessor, and 1332 + 190 = 1522.
    EXPECT_THAT(counts, ElementsAre(Pair(Role::Getter, 1522), Pair(Role::WrapperArrayGetter, 29),
                                    Pair(Role::Setter, 1332), Pair(Role::Aggregate, 190),
                                    Pair(Role::Select, 103), Pair(Role::InverseGetter, 163)));
}

// An aggregate accessor needs write access even if the caller only reads, because it returns the
// aggregate for changing. A select accessor needs read access only. An inverse getter that fills
// an array is not refused even under Undefined, while one that returns a single value is.
SdaiAccessMode accessNeededBy(const Accessor& accessor) {
    if (accessor.role == Role::Setter || accessor.role == Role::Aggregate)
        return SdaiAccessMode::ReadWrite;
    const bool isInverseSet = accessor.role == Role::InverseGetter &&
                              typeOf(accessor, entityOf(accessor).inverseAttributes).element;
    return isInverseSet ? SdaiAccessMode::Undefined : SdaiAccessMode::ReadOnly;
}

TEST_F(Accessors, EachIsRefusedInItsOwnNameAndChangesNothing) {
    for (const Accessor& accessor : catalogue::accessors()) {
        model().setMode(SdaiAccessMode::ReadWrite);
        const KyIfc::KyIfcEntityPtr instance = sampler.create(entityOf(accessor));
        const auto identifier = samples::identifierOf(accessor.attribute);
        // A new GlobalId already counts as set, so without this the final check would fail for it
        // although no call had changed anything.
        instance->unsetAttr(identifier);

        KyRxValue argument;
        if (accessor.role == Role::Setter) {
            const express::TypeRef& type = typeOf(accessor, entityOf(accessor).explicitAttributes);
            const samples::Sample sample = sampler.sampleOf(type);
            // Any number will do for an enumerator, since both modes tried below fall short of
            // what a setter needs.
            argument = samples::itemNumberOf(sample, type) ? KyRxValue(0) : sample.value;
        }

        const std::string function = std::string(accessor.entity) + "::" + accessor.function;
        for (const SdaiAccessMode mode : {SdaiAccessMode::Undefined, SdaiAccessMode::ReadOnly}) {
            model().setMode(mode);
            EXPECT_EQ(refusalOf([&] { accessor.call(*instance, argument); }),
                      accessRefusal(function, accessNeededBy(accessor), mode));
        }
        EXPECT_FALSE(instance->testAttr(identifier)) << function;
    }
}

TEST_F(Accessors, OnlyAnInstanceInTheModelIsRefused) {
    const auto inside = create<IfcWall>();
    // Made without a model, so there is no access mode that could apply to it, and the same setter
    // succeeds.
    const auto outside = IfcWall::createObject();
    model().setMode(SdaiAccessMode::ReadOnly);

    EXPECT_EQ(refusalOf([&] { inside->setName("Wall"); }),
              "180 KyBrisane::IfcRoot::setName: SDAI-model access not read-write");
    outside->setName("Wall");
    EXPECT_EQ(outside->getName(), "Wall");
}

TEST_F(Accessors, UnsetAttributesReadAsTheirMarkersAndSettingAMarkerUnsets) {
    const auto wall = create<IfcWallStandardCase>();
    EXPECT_EQ(wall->getName(), "\xFF");
    EXPECT_EQ(wall->getPredefinedType(), IfcWallTypeEnum::Unset);
    EXPECT_TRUE(wall->getOwnerHistory().isNull());

    wall->setName("");
    wall->setPredefinedType(IfcWallTypeEnum::SHEAR);
    // A number outside the enumeration is ignored: the attribute keeps SHEAR and is neither
    // changed nor unset.
    wall->setPredefinedType(IfcWallTypeEnum{1000}); // No such item.
    EXPECT_EQ(textOf(*wall, "name"), "''");
    EXPECT_EQ(textOf(*wall, "predefinedtype"), ".SHEAR.");

    // The marker unsets, whereas the empty text above counts as a value and reads as ''.
    wall->setName("\xFF");
    wall->setPredefinedType(IfcWallTypeEnum::Unset);
    EXPECT_FALSE(wall->testAttr("name"));
    EXPECT_FALSE(wall->testAttr("predefinedtype"));
}

TEST_F(Accessors, SettersCheckNoTargetAndUpdateNoInverse) {
    const auto pair = create<IfcPersonAndOrganization>();
    const auto person = create("IfcPerson");
    const KyDAIObjectId wall = create<IfcWall>()->id();

    pair->setThePerson(person->id());
    EXPECT_EQ(textOf(*person, "engagedin"), "$");

    // A wall is no person, yet the setter takes it. Once the wall is erased, the getter still
    // returns the stored identifier, while testAttr reports the attribute as unset.
    pair->setThePerson(wall);
    model().eraseEntityInstance(wall);
    EXPECT_EQ(pair->getThePerson(), wall);
    EXPECT_FALSE(pair->testAttr("theperson"));
}

TEST_F(Accessors, AnArrayGetterReplacesUnlessTheAttributeIsUnset) {
    const auto pattern = create<IfcRecurrencePattern>();
    // Filled beforehand to show that the getter leaves the array alone while the attribute is
    // unset, so a caller cannot take an unchanged array for the attribute's content.
    KyArray<int> days{8, 9};
    pattern->getDayComponent(days);
    EXPECT_THAT(days, ElementsAre(8, 9));

    // The aggregate sorts and drops duplicates, so 3, 1, 2, 1 reads as 1, 2, 3. The 0 added after
    // the read does not reach the array, nor does the 7 reach the instance: the getter copies.
    pattern->dayComponent().setArray({3, 1, 2, 1});
    pattern->getDayComponent(days);
    pattern->dayComponent().addOnce(0);
    EXPECT_THAT(days, ElementsAre(1, 2, 3));
    days[0] = 7;
    EXPECT_EQ(textOf(*pattern, "daycomponent"), "(0,1,2,3)");

    // An empty aggregate is set, unlike one never created, so this time the getter does clear the
    // array.
    pattern->dayComponent().createEmpty();
    pattern->getDayComponent(days);
    EXPECT_TRUE(days.empty());
    EXPECT_TRUE(pattern->testAttr("daycomponent"));
}

TEST_F(Accessors, ANestedGetterAppends) {
    const auto points = create<IfcCartesianPointList3D>();
    // The first call finds the attribute unset and adds nothing; the second appends three rows
    // behind the existing one, the empty row included, which makes four.
    KyArray<KyArray<double>> rows{{9.0}};
    points->getCoordList(rows);
    points->coordList().setArrays({{1.0, 2.0}, {}, {3.0}});
    points->getCoordList(rows);
    EXPECT_THAT(rows,
                ElementsAre(ElementsAre(9), ElementsAre(1, 2), ElementsAre(), ElementsAre(3)));
}

TEST_F(Accessors, AWrapperArrayGetterAppendsViewsOfTheInstancesOwnSelects) {
    const auto property = create<IfcPropertyListValue>();
    KyArray<IfcValue> wrappers;
    property->getListValuesWrapperArray(wrappers);
    EXPECT_TRUE(wrappers.empty());

    KyDAI::Select label = IfcValue::createEmptySelect();
    IfcValue(label).setIfcLabel("old");
    property->listValues().setArray({label});
    KyArray<KyDAI::Select> earlier;
    property->getListValues(earlier);

    // Called twice on purpose: each call appends one wrapper for the same select, so a change
    // through the first must show in the second. The selects fetched earlier through the plain
    // getter are copies and keep "old".
    property->getListValuesWrapperArray(wrappers);
    property->getListValuesWrapperArray(wrappers);
    ASSERT_EQ(wrappers.size(), 2u);
    wrappers[0].setIfcInteger(5);
    EXPECT_TRUE(wrappers[1].isIfcInteger());
    EXPECT_EQ(textOf(*property, "listvalues"), "(IFCINTEGER(5))");
    EXPECT_EQ(std::as_const(earlier)[0].getString(), "old");
}

TEST_F(Accessors, ASelectCanBeChangedThroughItsWrapperInAReadOnlyModel) {
    const auto property = create<IfcPropertySingleValue>();
    model().setMode(SdaiAccessMode::ReadOnly);
    // Obtaining the wrapper needs read access only, and its setter then writes to the select
    // without the refusal that a setter of the entity would give in this mode.
    property->nominalValue().setIfcLengthMeasure(2.5);
    EXPECT_EQ(textOf(*property, "nominalvalue"), "IFCLENGTHMEASURE(2.5)");
}

} // namespace
