/*
 * Builds a plane, a cylinder or a spline surface from an instance. The elementary surfaces need
 * just a frame and perhaps a radius. A spline arrives as rows of control points, one row for each
 * step in u, and is flattened into single arrays whose points and weights must stay in the same
 * order.
 */
#include "host/faskel/rebuild.h"
#include "host/ge/cylinder.h"
#include "host/ge/nurb_surface.h"
#include "host/ge/plane.h"

namespace KyIfc {
namespace {

using Attribute = KyIfcAttribute;
using Type = KyIfcEntityType;

// Empty for a surface that is not rational. Otherwise the weights run row by row like the control
// points in `splineOf`, and the checks on both counts keep the two arrays in step.
KyArray<double> weightsOf(const InstanceReader& surface, unsigned countU, unsigned countV) {
    KyArray<double> weights;
    if (!surface.is(Type::IfcRationalBSplineSurfaceWithKnots))
        return weights;

    const auto rows = surface.get<KyArray<KyArray<double>>>(Attribute::WeightsData);
    KyGe::require(rows.size() == countU);
    for (const KyArray<double>& row : rows) {
        KyGe::require(row.size() == countV);
        for (const double weight : row)
            weights.push_back(weight);
    }
    return weights;
}

std::unique_ptr<KyGeSurface> splineOf(const InstanceReader& surface) {
    const auto rows = surface.get<KyArray<KyArray<KyDAIObjectId>>>(Attribute::ControlPointsList);
    const unsigned countU = rows.size();
    const unsigned countV = rows.empty() ? 0 : rows[0].size();
    KyArray<KyGePoint3d> controlPoints;
    for (const KyArray<KyDAIObjectId>& row : rows) {
        // Equal rows make the flat index i * countV + j valid: with rows of 3, point 2 of row 1 is
        // at 5. A shorter row would shift all points after it.
        KyGe::require(row.size() == countV);
        appendPoints(row, controlPoints);
    }

    const int degreeU = surface.get<int>(Attribute::UDegree);
    const int degreeV = surface.get<int>(Attribute::VDegree);
    return std::make_unique<KyGeNurbSurface>(
        degreeU, degreeV,
        surface.knots(degreeU, countU, Attribute::UMultiplicities, Attribute::UKnots),
        surface.knots(degreeV, countV, Attribute::VMultiplicities, Attribute::VKnots),
        controlPoints, weightsOf(surface, countU, countV));
}

} // namespace

std::unique_ptr<KyGeSurface> rebuildSurface(const InstanceReader& surface) {
    // Tested before Position is read, because a spline surface has no such attribute and `follow`
    // would throw.
    if (surface.is(Type::IfcBSplineSurfaceWithKnots))
        return splineOf(surface);

    const KyGeFrame frame = surface.follow(Attribute::Position).asFrame();
    if (surface.is(Type::IfcPlane))
        return std::make_unique<KyGePlaneSurface>(frame);
    KyGe::require(surface.is(Type::IfcCylindricalSurface));
    return std::make_unique<KyGeCylinderSurface>(frame, surface.get<double>(Attribute::Radius));
}

} // namespace KyIfc
