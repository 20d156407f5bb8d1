// An ellipse or a part of one; a circle is an ellipse with equal radii. See entity.h for ownership
// and threads.
//
// The parameter is an angle in radians, counter-clockwise about `normal()` from `majorAxis()`:
//
//     center + majorRadius cos(t) majorAxis + minorRadius sin(t) (normal x majorAxis)

#pragma once

#include <numbers>

#include "host/ge/curve.h"
#include "host/ge/frame.h"

namespace KyGe {

constexpr double kFullTurn = 2 * std::numbers::pi;

} // namespace KyGe

class KY_EXPORT KyGeEllipArc3d : public KyGeCurve3d {
public:
    // The major axis is the frame's x axis, whichever radius is the greater, and the normal its z
    // axis. The arc runs from `startAngle` until it comes to `endAngle`, which may be the smaller.
    // It is the whole ellipse if they are the same angle, or if the end lies a full turn or more
    // ahead. No other sweep is, however close it comes to none or to a full turn.
    // Throws KyError (InvalidInput) for a radius that is not positive or an angle that is not
    // finite.
    KyGeEllipArc3d(const KyGeFrame& frame, double majorRadius, double minorRadius,
                   double startAngle = 0, double endAngle = KyGe::kFullTurn);

    KyGe::EntityId type() const override { return KyGe::EntityId::EllipseArc; }
    [[nodiscard]] KyGeEllipArc3d* copy() const override;
    KyGeInterval interval() const override { return {m_startAngle, m_startAngle + m_sweep}; }
    KyGePoint3d pointAt(double parameter) const override;
    KyGeInterval extentAlong(const KyGePoint3d& origin, const KyGeVector3d& axis) const override;

    const KyGePoint3d& center() const { return m_frame.origin(); }
    const KyGeVector3d& majorAxis() const { return m_frame.xAxis(); }
    const KyGeVector3d& normal() const { return m_frame.zAxis(); }
    double majorRadius() const { return m_majorRadius; }
    double minorRadius() const { return m_minorRadius; }

    // The angle at which the whole ellipse passes through `point`, between -pi and pi.
    double parameterOf(const KyGePoint3d& point) const;

private:
    std::unique_ptr<KyGeNurbCurve3d> toNurb() const override;

    KyGeFrame m_frame;
    double m_majorRadius;
    double m_minorRadius;
    double m_startAngle;
    double m_sweep;
};
