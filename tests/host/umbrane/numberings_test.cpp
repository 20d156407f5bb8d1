// Clients store these numbers and pass them as constants, so none may ever change.

#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "support/schema_walk.h"

namespace {

using KyIfc::KyIfcAttribute;
using KyIfc::KyIfcEntityType;

// The width is part of what clients store, so it is fixed along with the values.
static_assert(std::is_same_v<std::underlying_type_t<KyIfcEntityType>, std::int32_t>);
static_assert(std::is_same_v<std::underlying_type_t<KyIfcAttribute>, std::int32_t>);

// The table picks neighbours that another sort order would swap. With case ignored, CantSegLine,
// CantSegment and CantSegTransition follow l, m, t as 22, 23, 24, while plain ASCII order would
// put CantSegment last.
TEST(Numberings, EntityTypes) {
    // Case is ignored, digits come before letters, and a prefix before what extends it.
    const std::pair<KyIfcEntityType, int> telling[] = {
        {KyIfcEntityType::IfcActionRequest, 1},
        {KyIfcEntityType::IfcActor, 3},
        {KyIfcEntityType::IfcActorRole, 4},
        {KyIfcEntityType::IfcAlignment, 20},
        {KyIfcEntityType::IfcAlignment2DCant, 21},
        {KyIfcEntityType::IfcAlignment2DCantSegLine, 22},
        {KyIfcEntityType::IfcAlignment2DCantSegment, 23},
        {KyIfcEntityType::IfcAlignment2DCantSegTransition, 24},
        {KyIfcEntityType::IfcAlignment2DVerticalSegment, 33},
        {KyIfcEntityType::IfcAlignmentCurve, 36},
        {KyIfcEntityType::IfcAxis1Placement, 69},
        {KyIfcEntityType::IfcAxis2Placement3D, 71},
        {KyIfcEntityType::IfcAxisLateralInclination, 73},
        {KyIfcEntityType::IfcBeam, 74},
        {KyIfcEntityType::IfcBSplineSurfaceWithKnots, 102},
        {KyIfcEntityType::IfcBuilding, 104},
        {KyIfcEntityType::IfcCShapeProfileDef, 245},
        {KyIfcEntityType::IfcOffsetCurve3D, 580},
        {KyIfcEntityType::IfcOffsetCurveByDistances, 581},
        {KyIfcEntityType::IfcProduct, 658},
        {KyIfcEntityType::IfcRelSpaceBoundary2ndLevel, 802},
        {KyIfcEntityType::IfcRoot, 823},
        {KyIfcEntityType::IfcSIUnit, 859},
        {KyIfcEntityType::IfcWall, 1058},
        {KyIfcEntityType::IfcZone, 1078},
        {KyIfcEntityType::IfcZShapeProfileDef, 1079},
    };
    for (const auto& [entityType, number] : telling)
        EXPECT_EQ(static_cast<int>(entityType), number) << number;

    // Abstract entities have numbers too. The set drops duplicates, so its size shows that no two
    // of the 879 share one.
    std::set<int> numbers;
    for (const express::EntityDecl& entity : samples::schema().entities)
        numbers.insert(static_cast<int>(samples::typeNumberOf(entity.name)));
    EXPECT_EQ(numbers.size(), 879u);
    // The sum notices a shifted number that the table above does not list. The numbers 1 to 879
    // would add up to 386,760; the sum is higher because the numbering reaches 1079 and also
    // covers names that this schema lacks.
    EXPECT_EQ(std::reduce(numbers.begin(), numbers.end()), 483'702);
}

// Here numbering starts at 0. Addresses comes before AddressLines because e precedes l once case
// is ignored, and ModelOrDraughting takes 831 before ModelorDraughting with 832 because only the
// capital tells them apart.
TEST(Numberings, AttributeIdentifiers) {
    // The same rule, but of two spellings of one name the one with the capital comes first.
    const std::pair<KyIfcAttribute, int> telling[] = {
        {KyIfcAttribute::AccessState, 0},
        {KyIfcAttribute::ActingRole, 2},
        {KyIfcAttribute::Addresses, 19},
        {KyIfcAttribute::AddressLines, 20},
        {KyIfcAttribute::Axis, 81},
        {KyIfcAttribute::Axis1, 82},
        {KyIfcAttribute::AxisTag, 87},
        {KyIfcAttribute::CoordinateSpaceDimension, 237},
        {KyIfcAttribute::CoordList, 239},
        {KyIfcAttribute::Curve3D, 278},
        {KyIfcAttribute::CurveWidth, 287},
        {KyIfcAttribute::GlobalId, 509},
        {KyIfcAttribute::HasProperties, 539},
        {KyIfcAttribute::InnerBoundaries, 589},
        {KyIfcAttribute::IsDecomposedBy, 629},
        {KyIfcAttribute::ModelOrDraughting, 831},
        {KyIfcAttribute::ModelorDraughting, 832},
        {KyIfcAttribute::Name, 861},
        {KyIfcAttribute::PredefinedType, 995},
        {KyIfcAttribute::U1, 1532},
        {KyIfcAttribute::V1, 1583},
        {KyIfcAttribute::ZDim, 1673},
        {KyIfcAttribute::ZLength, 1674},
    };
    for (const auto& [attribute, number] : telling)
        EXPECT_EQ(static_cast<int>(attribute), number) << number;

    // An identifier belongs to a name and not to an entity, so a name that several entities
    // declare counts once. That makes the set necessary here.
    std::set<int> numbers;
    for (const express::EntityDecl& entity : samples::schema().entities) {
        for (const express::ExplicitAttribute& attribute : entity.explicitAttributes)
            numbers.insert(static_cast<int>(samples::identifierOf(attribute.name)));
        // Inverse attributes draw their numbers from the same enumeration as explicit ones.
        for (const express::InverseAttribute& inverse : entity.inverseAttributes)
            numbers.insert(static_cast<int>(samples::identifierOf(inverse.name)));
    }
    EXPECT_EQ(numbers.size(), 1035u);
    // Size and sum together guard the names outside the table, as for the entity types.
    EXPECT_EQ(std::reduce(numbers.begin(), numbers.end()), 882'864);
}

} // namespace
