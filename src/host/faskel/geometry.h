// The compounds of surfaces and curves, which rebuild their instance's shape as host geometry.
// Lengths are the model's own, and a point with two coordinates lies at z = 0. See
// host/umbrane/compound.h for ownership and threads.
//
// An instance has such a compound only if it is of one of the entities named below and its data is
// consistent: nothing missing or of the wrong type, knots that fit the control points, rows of one
// length, radii and weights that are positive.

#pragma once

#include <memory>
#include <optional>

#include "host/ge/curve.h"
#include "host/ge/surface.h"
#include "host/umbrane/compound.h"

namespace KyIfc {

// IfcPlane and IfcCylindricalSurface, both unbounded, and IfcBSplineSurfaceWithKnots, rational or
// not.
class KY_EXPORT KyIfcSurface : public KyIfcCompound {
public:
    KY_RX_CLASS(KyIfcSurface);

    // Good until the compound is rebuilt.
    const KyGeSurface& surface() const { return *m_surface; }

private:
    bool rebuild() override;

    std::unique_ptr<KyGeSurface> m_surface;
};

// IfcLine, IfcCircle, IfcEllipse, IfcPolyline, IfcBSplineCurveWithKnots, rational or not, and
// IfcTrimmedCurve. The schema forbids trimming a curve that is bounded already, so the basis of a
// trimmed curve must be one of the first three; it gives a segment or an arc that runs from the
// first trim to the second.
class KY_EXPORT KyIfcCurve : public KyIfcCompound {
public:
    KY_RX_CLASS(KyIfcCurve);

    // The caller owns it.
    [[nodiscard]] virtual KyGeCurve3d* copyCurve() const { return m_curve->copy(); }

private:
    bool rebuild() override;

    std::unique_ptr<KyGeCurve3d> m_curve;
};

// Where a sound IfcCartesianPoint is now; nothing for any other instance.
KY_EXPORT std::optional<KyGePoint3d> cartesianPointOf(const KyIfcEntity& entity);

} // namespace KyIfc
