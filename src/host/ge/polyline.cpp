/*
 * Evaluates a chain by choosing a segment and interpolating within it, and converts it to a degree
 * 1 spline with the same parameters.
 */
#include "host/ge/polyline.h"

#include <algorithm>

#include "host/ge/nurb_curve.h"
#include "host/ge/require.h"
#include "host/ge/spline.h"

KyGePolyline3d::KyGePolyline3d(KyArray<KyGePoint3d> fitPoints) : m_fitPoints(std::move(fitPoints)) {
    KyGe::require(numFitPoints() >= 2);
}

KyGePolyline3d* KyGePolyline3d::copy() const {
    return new KyGePolyline3d(*this);
}

KyGePoint3d KyGePolyline3d::pointAt(double parameter) const {
    const double lastSegment = numFitPoints() - 2;
    // Capping at the last segment keeps `segment + 1` in range: with 4 points, parameter 3 gives
    // segment 2 at fraction 1. Zero, negative and NaN parameters take segment 0 and skip the cast.
    const auto segment =
        parameter > 0 ? static_cast<unsigned>(std::min(parameter, lastSegment)) : 0;
    return pointBetween(m_fitPoints[segment], m_fitPoints[segment + 1], parameter - segment);
}

KyGeInterval KyGePolyline3d::extentAlong(const KyGePoint3d& origin,
                                         const KyGeVector3d& axis) const {
    return KyGe::extentOfPoints(m_fitPoints, origin, axis);
}

std::unique_ptr<KyGeNurbCurve3d> KyGePolyline3d::toNurb() const {
    // The end knots stand twice, to make two more knots than points: 3 points give 0, 0, 1, 2, 2.
    KyArray<double> knots{0.0};
    for (unsigned i = 0; i < numFitPoints(); ++i)
        knots.push_back(i);
    knots.push_back(interval().upperBound());
    return std::make_unique<KyGeNurbCurve3d>(1, KyGeKnotVector(knots), m_fitPoints);
}
