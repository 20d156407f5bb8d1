// What reading and writing refuse, throw and leave alone.

#include <gmock/gmock.h>

#include "brisane/entities/IfcActorRole.h"
#include "brisane/entities/IfcWall.h"
#include "brisane/properties/all.h"
#include "brisane/properties/lookup.h"
#include "brisane/running_module.h"

namespace {

using namespace KyBrisane;
using testing::StartsWith;

class PropertyAccess : public RunningModule {
protected:
    KySmartPtr<IfcWall> m_wall = create<IfcWall>();
};

TEST_F(PropertyAccess, ObjectsOfOtherClassesAreRefused) {
    const auto sibling = create("IfcWallType");
    const auto unrelated = create("IfcActorRole");
    for (const char* name : {"Tag", "PredefinedType", "HasOpenings", "ObjectPlacement"}) {
        const KyRxProperty& property = propertyOf("IfcWall", name);
        KyRxValue fitting;
        ASSERT_EQ(property.readValue(m_wall.get(), fitting), KyResult::Ok);
        for (KyRxObject* other : std::initializer_list<KyRxObject*>{nullptr, sibling.get(),
                                                                    unrelated.get(), &model()}) {
            KyRxValue value = 7;
            EXPECT_EQ(property.readValue(other, value), KyResult::NotApplicable) << name;
            EXPECT_THAT(value.getIf<int>(), testing::Pointee(7));
            EXPECT_EQ(property.writeValue(other, fitting), KyResult::NotApplicable) << name;
        }
    }
}

TEST_F(PropertyAccess, NoValueIsConverted) {
    const struct {
        const char* entity;
        const char* name;
        KyRxValue value;
    } cases[] = {
        {"IfcCircle", "Radius", 2},
        {"IfcCircle", "Radius", {}},
        {"IfcOwnerHistory", "CreationDate", 3.0},
        {"IfcTrimmedCurve", "SenseAgreement", true},
        {"IfcTrimmedCurve", "SenseAgreement", KyDAI::Logical::True},
        {"IfcCompositeCurve", "SelfIntersect", KyDAI::Boolean::True},
        {"IfcWall", "OwnerHistory", 1},
        {"IfcWall", "Name", KyAnsiString("narrow")},
        {"IfcActorRole", "Description", "characters"},
        {"IfcWall", "GlobalId", KyString(u"0123456789012345678901")},
        {"IfcWall", "GlobalId", KyAnsiString("0123456789012345678901")},
        {"IfcWall", "PredefinedType", KyString(u"STANDARD")},
    };
    for (const auto& [entity, name, value] : cases) {
        const auto instance = create(entity);
        EXPECT_EQ(propertyOf(entity, name).writeValue(instance.get(), value),
                  KyResult::NotApplicable)
            << entity << '.' << name;
        EXPECT_TRUE(instance->isEqualTo(create(entity).get())) << entity << '.' << name;
    }
}

TEST_F(PropertyAccess, AStringOutsideTheRootTakesBothStringClasses) {
    const auto role = IfcActorRole::createObject(); // In no model.
    const KyRxProperty& property = propertyOf("IfcActorRole", "Description");
    EXPECT_EQ(property.writeValue(role.get(), KyString(u"Tür \U0001F6AA")), KyResult::Ok);
    EXPECT_EQ(role->getDescription(), "Tür \xF0\x9F\x9A\xAA");
    EXPECT_EQ(property.writeValue(role.get(), KyString()), KyResult::Ok);
    EXPECT_TRUE(role->testAttr("description"));

    const KyAnsiString narrow(std::string_view("Gr\xC3\xB6\0e", 6));
    EXPECT_EQ(property.writeValue(role.get(), narrow), KyResult::Ok);
    EXPECT_EQ(role->getDescription(), narrow);
    KyRxValue value;
    property.readValue(role.get(), value);
    EXPECT_THAT(value.getIf<KyString>(), testing::Pointee(KyString(u"Grö")));
}

TEST_F(PropertyAccess, TheAccessorsExceptionsPassAndLeaveAllAsItWas) {
    const auto opening = create("IfcOpeningElement");
    const auto point = create("IfcCartesianPoint");
    const int references = m_wall->numRefs();
    KyRxValue value = KyString(u"kept");
    const auto reading = [&](const char* entity, const char* name, const KyRxObject* object) {
        return refusalOf([&] { propertyOf(entity, name).readValue(object, value); });
    };

    model().setMode(SdaiAccessMode::ReadOnly);
    EXPECT_THAT(refusalOf([&] { propertyOf("IfcWall", "Name").writeValue(m_wall.get(), value); }),
                StartsWith("180 KyBrisane::IfcRoot::setName:"));
    EXPECT_FALSE(m_wall->testAttr("name"));

    model().setMode(SdaiAccessMode::Undefined);
    EXPECT_THAT(reading("IfcWall", "GlobalId", m_wall.get()),
                StartsWith("190 KyBrisane::IfcRoot::getGlobalId:"));
    EXPECT_THAT(reading("IfcCartesianPoint", "Coordinates", point.get()),
                StartsWith("190 KyBrisane::IfcCartesianPoint::getCoordinates:"));
    EXPECT_THAT(reading("IfcOpeningElement", "VoidsElements", opening.get()),
                StartsWith("190 KyBrisane::IfcFeatureElementSubtraction::getInvVoidsElements:"));
    EXPECT_THAT(reading("IfcWall", "PredefinedType", m_wall.get()), StartsWith("190 "));
    EXPECT_THAT(value.getIf<KyString>(), testing::Pointee(KyString(u"kept")));
    EXPECT_EQ(m_wall->numRefs(), references);

    EXPECT_EQ(reading("IfcWall", "HasOpenings", m_wall.get()), "");
}

TEST_F(PropertyAccess, AnEnumerationValueRefersToItsMember) {
    KyRxValue value;
    propertyOf("IfcWall", "PredefinedType").readValue(m_wall.get(), value);
    m_wall->setPredefinedType(IfcWallTypeEnum::SHEAR);
    KyDAI::Enum* member = nullptr;
    ASSERT_TRUE(value >> member);
    EXPECT_STREQ(member->getTextValue(), "SHEAR");
    EXPECT_EQ(&value.type(), propertyOf("IfcWallType", "PredefinedType").type());
}

TEST_F(PropertyAccess, AClassMakesItsPropertyForAnyone) {
    const KyRxMemberPtr made = IfcRootNameProperty::createObject(IfcRoot::desc());
    EXPECT_EQ(made->numRefs(), 1);
    EXPECT_EQ(made->owner(), IfcRoot::desc());
    EXPECT_NE(made.get(), &propertyOf("IfcRoot", "Name"));
    EXPECT_EQ(KyRxProperty::cast(made.get())->writeValue(m_wall.get(), KyString(u"Wall")),
              KyResult::Ok);
    EXPECT_EQ(m_wall->getName(), "Wall");
}

} // namespace
