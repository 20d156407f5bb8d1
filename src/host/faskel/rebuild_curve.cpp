/*
 * Builds a host curve from an instance by testing its entity and reading the attributes that
 * belong to it. Lines and conics are first made as plain values, which serve both as results and
 * as the basis of a trimmed curve. For a trimmed curve each end is turned into a parameter on that
 * basis, and the segment or arc is made between the two.
 */
#include <optional>
#include <string_view>

#include "host/faskel/rebuild.h"
#include "host/ge/ellipse_arc.h"
#include "host/ge/line.h"
#include "host/ge/nurb_curve.h"
#include "host/ge/polyline.h"
#include "host/sdai/values/enum.h"
#include "host/sdai/values/select.h"

namespace KyIfc {
namespace {

using Attribute = KyIfcAttribute;
using Type = KyIfcEntityType;

KyArray<KyGePoint3d> pointsOf(const InstanceReader& curve, Attribute attribute) {
    KyArray<KyGePoint3d> points;
    appendPoints(curve.get<KyArray<KyDAIObjectId>>(attribute), points);
    return points;
}

// The direction keeps the vector's magnitude, so the line's parameter counts in lengths of that
// vector, as a trim in the file does. That is why the trims of a line take a unit of 1.
KyGeInfiniteLine3d lineOf(const InstanceReader& line) {
    const InstanceReader vector = line.follow(Attribute::Dir);
    return {line.follow(Attribute::Pnt).asPoint(),
            vector.follow(Attribute::Orientation).asDirection() *
                vector.get<double>(Attribute::Magnitude)};
}

KyGeEllipArc3d conicOf(const InstanceReader& conic) {
    const bool isCircle = conic.is(Type::IfcCircle);
    // Both `rebuildCurve` and `trimmedCurveOf` come here last, so this check is what turns away
    // the entities that they do not know.
    KyGe::require(isCircle || conic.is(Type::IfcEllipse));
    const InstanceReader position(conic.get<KyDAI::Select>(Attribute::Position).getHandle());
    return {position.asFrame(),
            conic.get<double>(isCircle ? Attribute::Radius : Attribute::SemiAxis1),
            conic.get<double>(isCircle ? Attribute::Radius : Attribute::SemiAxis2)};
}

KyGeNurbCurve3d splineOf(const InstanceReader& curve) {
    const int degree = curve.get<int>(Attribute::Degree);
    const KyArray<KyGePoint3d> points = pointsOf(curve, Attribute::ControlPointsList);
    KyArray<double> weights;
    if (curve.is(Type::IfcRationalBSplineCurveWithKnots)) {
        weights = curve.get<KyArray<double>>(Attribute::WeightsData);
        // An empty array is what a spline without weights passes on below, so a rational one with
        // none would pass for that.
        KyGe::require(!weights.empty());
    }
    return {degree,
            curve.knots(degree, points.size(), Attribute::KnotMultiplicities, Attribute::Knots),
            points, weights};
}

// Where one end of a trimmed curve lies on `basis`, whose parameter is `unit` times the file's.
// An end may be given as a parameter, as a point, or both ways.
template <class Basis>
double trimOf(const InstanceReader& trimmed, Attribute end, const Basis& basis, double unit) {
    std::optional<double> byParameter, byPoint;
    const auto trims = trimmed.get<KyArray<KyDAI::Select>>(end);
    for (const KyDAI::Select& trim : trims) {
        // A point is projected on the basis, which gives the host's own parameter, so only a
        // number from the file is scaled by `unit`. With degrees in the file, 90 becomes about
        // 1.571.
        if (trim.kind() == KyDAI::ValueKind::Reference)
            byPoint = basis.parameterOf(InstanceReader(trim.getHandle()).asPoint());
        else
            byParameter = trim.getDouble() * unit;
    }
    const KyDAI::Enum* master = trimmed.get<KyDAI::Enum*>(Attribute::MasterRepresentation);
    const bool prefersPoint = std::string_view(master->getTextValue()) == "CARTESIAN";
    // With both forms given, the point wins only if the master is CARTESIAN. With one form given,
    // that one is used whatever the master says. With neither, the check below throws.
    const std::optional<double> trim =
        byPoint && (prefersPoint || !byParameter) ? byPoint : byParameter;
    KyGe::require(trim && std::isfinite(*trim));
    return *trim;
}

std::unique_ptr<KyGeCurve3d> trimmedCurveOf(const InstanceReader& trimmed, KyIfcFile& file) {
    const InstanceReader basis = trimmed.follow(Attribute::BasisCurve);
    if (basis.is(Type::IfcLine)) {
        const KyGeInfiniteLine3d line = lineOf(basis);
        return std::make_unique<KyGeLineSeg3d>(
            line.pointAt(trimOf(trimmed, Attribute::Trim1, line, 1)),
            line.pointAt(trimOf(trimmed, Attribute::Trim2, line, 1)));
    }

    const KyGeEllipArc3d conic = conicOf(basis);
    const double from = trimOf(trimmed, Attribute::Trim1, conic, file.radiansPerAngleUnit());
    const double to = trimOf(trimmed, Attribute::Trim2, conic, file.radiansPerAngleUnit());

    // A clockwise arc is a counter-clockwise one seen from the other side.
    const double sense = trimmed.get<bool>(Attribute::SenseAgreement) ? 1 : -1;
    // Turning the normal over also turns the frame's y axis over, so negating an angle keeps its
    // point. Clockwise from 90 to 0 degrees becomes -90 to 0 about the opposite normal: a quarter
    // turn from the same start to the same end.
    return std::make_unique<KyGeEllipArc3d>(
        KyGeFrame(conic.center(), conic.normal() * sense, conic.majorAxis()), conic.majorRadius(),
        conic.minorRadius(), from * sense, to * sense);
}

} // namespace

std::unique_ptr<KyGeCurve3d> rebuildCurve(const InstanceReader& curve, KyIfcFile& file) {
    // A trimmed curve takes only a line or a conic as its basis and never comes back here, which
    // keeps the depth of calls fixed.
    if (curve.is(Type::IfcTrimmedCurve))
        return trimmedCurveOf(curve, file);
    if (curve.is(Type::IfcLine))
        return copyOf(lineOf(curve));
    if (curve.is(Type::IfcPolyline))
        return std::make_unique<KyGePolyline3d>(pointsOf(curve, Attribute::Points));
    if (curve.is(Type::IfcBSplineCurveWithKnots))
        return copyOf(splineOf(curve));
    return copyOf(conicOf(curve));
}

} // namespace KyIfc
