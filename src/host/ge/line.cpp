/*
 * Evaluates straight curves and finds how far they reach along an axis. A segment is settled by
 * its two end points, which bound its extent and serve as the control points of its degree 1
 * spline.
 */
#include "host/ge/line.h"

#include <array>

#include "host/ge/nurb_curve.h"
#include "host/ge/require.h"
#include "host/ge/spline.h"

KyGeLinearEnt3d::~KyGeLinearEnt3d() = default;

KyGeInfiniteLine3d::KyGeInfiniteLine3d(const KyGePoint3d& origin, const KyGeVector3d& direction)
    : m_origin(origin), m_direction(direction) {
    // parameterOf divides by the squared length of the direction, so it must not be zero.
    KyGe::require(KyGe::isPositive(direction.length()));
}

KyGeInfiniteLine3d* KyGeInfiniteLine3d::copy() const {
    return new KyGeInfiniteLine3d(*this);
}

KyGePoint3d KyGeInfiniteLine3d::pointAt(double parameter) const {
    return m_origin + m_direction * parameter;
}

KyGeInterval KyGeInfiniteLine3d::extentAlong(const KyGePoint3d& origin,
                                             const KyGeVector3d& axis) const {
    const double offset = (m_origin - origin).dot(axis);
    // A line at right angles to the axis has a single coordinate along it; any other covers all
    // numbers. The comparison with 0 is exact, so even a tiny tilt gives the unbounded interval.
    return m_direction.dot(axis) == 0 ? KyGeInterval(offset, offset) : KyGeInterval();
}

double KyGeInfiniteLine3d::parameterOf(const KyGePoint3d& point) const {
    // The result counts in lengths of the direction: with origin (0, 0, 0) and direction (2, 0,
    // 0), the point (6, 5, 0) gives 12 / 4 = 3.
    return (point - m_origin).dot(m_direction) / m_direction.dot(m_direction);
}

KyGeLineSeg3d* KyGeLineSeg3d::copy() const {
    return new KyGeLineSeg3d(*this);
}

KyGePoint3d KyGeLineSeg3d::pointAt(double parameter) const {
    return pointBetween(m_start, m_end, parameter);
}

KyGeInterval KyGeLineSeg3d::extentAlong(const KyGePoint3d& origin, const KyGeVector3d& axis) const {
    return KyGe::extentOfPoints(std::array{m_start, m_end}, origin, axis);
}

std::unique_ptr<KyGeNurbCurve3d> KyGeLineSeg3d::toNurb() const {
    return std::make_unique<KyGeNurbCurve3d>(1, KyGe::linearKnots(interval()),
                                             KyArray<KyGePoint3d>{m_start, m_end});
}
