/*
 * Evaluates a cylinder in the coordinates of its frame and converts it to a spline surface. The
 * conversion makes a circular arc from the range of angles, turns that into a NURBS curve, and
 * sweeps it in a straight line between the two heights.
 */
#include "host/ge/cylinder.h"

#include <algorithm>

#include "host/ge/nurb_curve.h"
#include "host/ge/nurb_surface.h"
#include "host/ge/require.h"
#include "host/ge/spline.h"

KyGeCylinderSurface::KyGeCylinderSurface(const KyGeFrame& frame, double radius,
                                         const KyGeInterval& heights, const KyGeInterval& angles)
    : KyGeAnalyticSurface(frame, {angles, heights}), m_radius(radius) {
    KyGe::require(KyGe::isPositive(radius));
}

KyGeCylinderSurface* KyGeCylinderSurface::copy() const {
    return new KyGeCylinderSurface(*this);
}

KyGePoint3d KyGeCylinderSurface::pointAt(double u, double v) const {
    return frame().pointAt(m_radius * std::cos(u), m_radius * std::sin(u), v);
}

// The normal is radial, so the height plays no part.
KyGeVector3d KyGeCylinderSurface::normalAt(double u, double) const {
    return frame().xAxis() * std::cos(u) + frame().yAxis() * std::sin(u);
}

bool KyGeCylinderSurface::isClosedInU(const KyGeTol& tolerance) const {
    // The gap is measured as an arc length, not an angle: 0.001 radians left open is 1 unit wide
    // at radius 1000 but 0.001 at radius 1.
    return (KyGe::kFullTurn - envelope().u.length()) * m_radius <= tolerance.equalPoint();
}

// The arc at height 0, drawn out along the axis.
std::unique_ptr<KyGeNurbSurface> KyGeCylinderSurface::toNurb() const {
    const KyGeParameterBox box = envelope();
    const double start = box.u.lowerBound();
    // A range of more than one turn is cut to a single turn.
    const KyGeEllipArc3d arc(frame(), m_radius, m_radius, start,
                             std::min(box.u.upperBound(), start + KyGe::kFullTurn));
    const std::unique_ptr<KyGeNurbCurve3d> profile(
        KyGeNurbCurve3d::convertFrom(arc, KyGeContext::gTol, false));
    if (!profile)
        return nullptr;

    KyArray<KyGePoint3d> controlPoints;
    KyArray<double> weights;
    // Both heights are added for one profile point before the next, so v runs fastest, as in the
    // spline surfaces built from instances. A whole turn has 9 profile points and gives 18 control
    // points. Each pair shares a weight, which keeps the section the same at both heights.
    for (unsigned i = 0; i < profile->controlPoints().size(); ++i) {
        for (const double height : {box.v.lowerBound(), box.v.upperBound()}) {
            controlPoints.push_back(profile->controlPoints()[i] + frame().zAxis() * height);
            weights.push_back(profile->weights()[i]);
        }
    }
    return std::make_unique<KyGeNurbSurface>(profile->degree(), 1, profile->knots(),
                                             KyGe::linearKnots(box.v), controlPoints, weights);
}
