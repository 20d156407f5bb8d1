#include "host/ge/spline.h"

#include <algorithm>

#include "host/ge/require.h"

namespace KyGe {

Basis::Basis(int degree, const KyGeKnotVector& knotVector, double parameter) {
    const KyGeInterval range = parameterRange(degree, knotVector);
    const double t = std::fmin(std::fmax(parameter, range.lowerBound()), range.upperBound());

    // The span that holds t lies between next[-1] and next[0], and is never empty.
    const KyArray<double>& knots = knotVector.knots();
    const double* next = t < range.upperBound() ? std::ranges::upper_bound(knots, t)
                                                : std::ranges::lower_bound(knots, t);
    firstControlPoint = static_cast<unsigned>(next - knots.begin() - degree - 1);

    // Cox and de Boor: each function of one degree is shared out between two of the next.
    values[0] = 1;
    for (int reached = 1; reached <= degree; ++reached) {
        double carriedValue = 0;
        double carriedSlope = 0;
        for (int i = 0; i < reached; ++i) {
            const double from = next[i - reached];
            const double width = next[i] - from;
            const double rising = values[i] * ((t - from) / width);
            const double slope = reached * values[i] / width;
            values[i] = carriedValue + (values[i] - rising);
            slopes[i] = carriedSlope - slope;
            carriedValue = rising;
            carriedSlope = slope;
        }
        values[reached] = carriedValue;
        slopes[reached] = carriedSlope;
    }
}

unsigned controlPointCount(int degree, const KyGeKnotVector& knotVector) {
    require(degree >= 1 && degree <= kMaxDegree);
    const auto order = static_cast<unsigned>(degree + 1);
    require(knotVector.knots().size() >= 2 * order);
    require(isPositive(parameterRange(degree, knotVector).length()));
    return knotVector.knots().size() - order;
}

void requireControlPoints(std::size_t count, const KyArray<KyGePoint3d>& points,
                          const KyArray<double>& weights) {
    require(points.size() == count && (weights.empty() || weights.size() == count));
    require(std::ranges::all_of(points, &KyGePoint3d::isFinite));
    require(std::ranges::all_of(weights, isPositive));
}

KyGeInterval parameterRange(int degree, const KyGeKnotVector& knotVector) {
    const KyArray<double>& knots = knotVector.knots();
    require(!knots.empty());
    return {knots[degree], knots[knots.size() - 1 - degree]};
}

KyGeKnotVector linearKnots(const KyGeInterval& range) {
    const double from = range.lowerBound();
    const double to = range.upperBound();
    return KyGeKnotVector(KyArray<double>{from, from, to, to});
}

} // namespace KyGe
