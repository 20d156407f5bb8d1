#include "host/ge/ellipse_arc.h"

#include <algorithm>

#include "host/ge/nurb_curve.h"
#include "host/ge/require.h"

using KyGe::kFullTurn;

namespace {

// The angle to turn counter-clockwise from `from` to `to`: at least 0, at most a full turn.
double turnBetween(double from, double to) {
    const double turn = std::fmod(to - from, kFullTurn);
    return turn < 0 ? turn + kFullTurn : turn;
}

} // namespace

KyGeEllipArc3d::KyGeEllipArc3d(const KyGeFrame& frame, double majorRadius, double minorRadius,
                               double startAngle, double endAngle)
    : m_frame(frame), m_majorRadius(majorRadius), m_minorRadius(minorRadius),
      m_startAngle(std::fmod(startAngle, kFullTurn)), m_sweep(turnBetween(startAngle, endAngle)) {
    KyGe::require(KyGe::isPositive(majorRadius) && KyGe::isPositive(minorRadius));
    KyGe::require(std::isfinite(m_sweep));
    // No tolerance of angles: whether the ends of an arc meet is a matter of length, which its
    // radius decides. A sweep of a trillionth of a turn is a thin slice of a large ellipse.
    if (m_sweep == 0 || endAngle - startAngle >= kFullTurn)
        m_sweep = kFullTurn;
}

KyGeEllipArc3d* KyGeEllipArc3d::copy() const {
    return new KyGeEllipArc3d(*this);
}

KyGePoint3d KyGeEllipArc3d::pointAt(double parameter) const {
    // A whole ellipse ends exactly where it starts, however large it is.
    const double angle = parameter == m_startAngle + kFullTurn ? m_startAngle : parameter;
    return m_frame.pointAt(m_majorRadius * std::cos(angle), m_minorRadius * std::sin(angle));
}

KyGeInterval KyGeEllipArc3d::extentAlong(const KyGePoint3d& origin,
                                         const KyGeVector3d& axis) const {
    KyGeInterval extent = KyGeInterval::empty();
    const auto includeAngle = [&](double t) { extent.include((pointAt(t) - origin).dot(axis)); };
    includeAngle(m_startAngle);
    includeAngle(m_startAngle + m_sweep);

    const double peak = std::atan2(m_minorRadius * m_frame.yAxis().dot(axis),
                                   m_majorRadius * m_frame.xAxis().dot(axis));
    for (const double turningPoint : {peak, peak + kFullTurn / 2}) {
        if (interval().contains(m_startAngle + turnBetween(m_startAngle, turningPoint)))
            includeAngle(turningPoint);
    }
    return extent;
}

double KyGeEllipArc3d::parameterOf(const KyGePoint3d& point) const {
    const KyGePoint3d local = m_frame.coordinatesOf(point);
    return std::atan2(local.y / m_minorRadius, local.x / m_majorRadius);
}

// One rational quadratic piece for each quarter turn or less. Its middle control point is where
// the tangents at its ends meet, and weighs the cosine of half its angle.
std::unique_ptr<KyGeNurbCurve3d> KyGeEllipArc3d::toNurb() const {
    const int pieces = std::clamp(static_cast<int>(std::ceil(4 * m_sweep / kFullTurn)), 1, 4);
    const double halfAngle = m_sweep / pieces / 2;
    const double cornerWeight = std::cos(halfAngle);

    KyArray<KyGePoint3d> controlPoints{pointAt(m_startAngle)};
    KyArray<double> weights{1.0};
    KyArray<double> knots{m_startAngle, m_startAngle, m_startAngle};
    for (int piece = 1; piece <= pieces; ++piece) {
        const double end = m_startAngle + m_sweep * (static_cast<double>(piece) / pieces);
        controlPoints.push_back(center() + (pointAt(end - halfAngle) - center()) / cornerWeight);
        controlPoints.push_back(pointAt(end));
        weights.push_back(cornerWeight);
        weights.push_back(1);
        knots.resize(knots.size() + (piece == pieces ? 3 : 2), end);
    }
    return std::make_unique<KyGeNurbCurve3d>(2, KyGeKnotVector(knots), controlPoints, weights);
}
