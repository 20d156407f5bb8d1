// Clients store these numbers and pass them as constants, so none may ever change.

#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "support/schema_walk.h"

namespace {

using KyIfc::KyIfcAttribute;
using KyIfc::KyIfcEntityType;

static_assert(std::is_same_v<std::underlying_type_t<KyIfcEntityType>, std::int32_t>);
static_assert(std::is_same_v<std::underlying_type_t<KyIfcAttribute>, std::int32_t>);

TEST(Numberings, EntityTypes) {
    EXPECT_EQ(KyIfcEntityType::IfcActionRequest, KyIfcEntityType{1});
    EXPECT_EQ(KyIfcEntityType::IfcAlignment2DCantSegment, KyIfcEntityType{23});
    EXPECT_EQ(KyIfcEntityType::IfcRoot, KyIfcEntityType{823});
    EXPECT_EQ(KyIfcEntityType::IfcWall, KyIfcEntityType{1058});
    EXPECT_EQ(KyIfcEntityType::IfcZShapeProfileDef, KyIfcEntityType{1079});

    std::set<int> numbers;
    for (const express::EntityDecl& entity : samples::schema().entities)
        numbers.insert(static_cast<int>(samples::typeNumberOf(entity.name)));
    EXPECT_EQ(numbers.size(), 879u);
    EXPECT_EQ(std::reduce(numbers.begin(), numbers.end()), 483'702);
}

TEST(Numberings, AttributeIdentifiers) {
    EXPECT_EQ(KyIfcAttribute::AccessState, KyIfcAttribute{0});
    EXPECT_EQ(KyIfcAttribute::GlobalId, KyIfcAttribute{509});
    EXPECT_EQ(KyIfcAttribute::ModelOrDraughting, KyIfcAttribute{831});
    EXPECT_EQ(KyIfcAttribute::ModelorDraughting, KyIfcAttribute{832});
    EXPECT_EQ(KyIfcAttribute::Name, KyIfcAttribute{861});
    EXPECT_EQ(KyIfcAttribute::ZLength, KyIfcAttribute{1674});

    std::set<int> numbers;
    for (const express::EntityDecl& entity : samples::schema().entities) {
        for (const express::ExplicitAttribute& attribute : entity.explicitAttributes)
            numbers.insert(static_cast<int>(samples::identifierOf(attribute.name)));
        for (const express::InverseAttribute& inverse : entity.inverseAttributes)
            numbers.insert(static_cast<int>(samples::identifierOf(inverse.name)));
    }
    EXPECT_EQ(numbers.size(), 1035u);
    EXPECT_EQ(std::reduce(numbers.begin(), numbers.end()), 882'864);
}

} // namespace
