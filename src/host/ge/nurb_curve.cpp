/*
 * Evaluates a spline as a weighted sum of the degree + 1 control points that count at a parameter,
 * and converts other curves to splines. convertFrom decides whether a conversion is allowed, then
 * leaves the work to the curve's own toNurb.
 */
#include "host/ge/nurb_curve.h"

#include "host/ge/spline.h"

KyGeNurbCurve3d::KyGeNurbCurve3d(int degree, KyGeKnotVector knots,
                                 KyArray<KyGePoint3d> controlPoints, KyArray<double> weights)
    : m_degree(degree), m_knots(std::move(knots)), m_controlPoints(std::move(controlPoints)),
      m_weights(std::move(weights)) {
    // Reads the members, as the parameters have been moved from by now.
    KyGe::requireControlPoints(KyGe::controlPointCount(m_degree, m_knots), m_controlPoints,
                               m_weights);
}

KyGeNurbCurve3d* KyGeNurbCurve3d::convertFrom(const KyGeCurve3d& curve, const KyGeTol& tolerance,
                                              bool keepParameters) {
    if (keepParameters && curve.type() == KyGe::EntityId::EllipseArc)
        return nullptr;
    // The interval is tested first, so toNurb is not asked to build knots from infinite ends.
    return KyGe::spansSomething(curve.interval(), tolerance) ? curve.toNurb().release() : nullptr;
}

KyGeNurbCurve3d* KyGeNurbCurve3d::copy() const {
    return new KyGeNurbCurve3d(*this);
}

KyGeInterval KyGeNurbCurve3d::interval() const {
    return KyGe::parameterRange(m_degree, m_knots);
}

KyGePoint3d KyGeNurbCurve3d::pointAt(double parameter) const {
    const KyGe::Basis basis(m_degree, m_knots, parameter);
    KyGe::WeightedSum sum;
    for (int i = 0; i <= m_degree; ++i) {
        const unsigned index = basis.firstControlPoint + i;
        const double weight = m_weights.empty() ? 1 : m_weights[index];
        sum.add(m_controlPoints[index], basis.values[i] * weight);
    }
    return sum.point();
}

KyGeInterval KyGeNurbCurve3d::extentAlong(const KyGePoint3d& origin,
                                          const KyGeVector3d& axis) const {
    // With positive weights the curve stays within the hull of its control points, so this range
    // holds it but may be wider: an unweighted degree 2 Bezier piece with heights 0, 2, 0 gives 0
    // to 2, though it peaks at 1.
    return KyGe::extentOfPoints(m_controlPoints, origin, axis);
}

std::unique_ptr<KyGeNurbCurve3d> KyGeNurbCurve3d::toNurb() const {
    return copyOf(*this);
}
