/*
 * Checks knots when they are handed over, and groups those that count as one on request.
 */
#include "host/ge/knot_vector.h"

#include <algorithm>
#include <utility>

#include "host/ge/require.h"

KyGeKnotVector::KyGeKnotVector(double tolerance) : m_tolerance(tolerance) {
    KyGe::require(tolerance >= 0);
}

KyGeKnotVector::KyGeKnotVector(KyArray<double> knots, double tolerance)
    : KyGeKnotVector(tolerance) {
    m_knots = std::move(knots);
    const KyArray<double>& all = m_knots;
    // Finiteness is tested as well as order, because comparisons with a NaN are false and the
    // order check could let one through.
    KyGe::require(std::ranges::all_of(all, [](double knot) { return std::isfinite(knot); }));
    KyGe::require(std::ranges::is_sorted(all));
}

void KyGeKnotVector::getDistinctKnots(KyArray<double>& distinct,
                                      KyArray<int>* multiplicities) const {
    KyArray<double> values;
    KyArray<int> counts;
    for (const double knot : m_knots) {
        // Compares with the first knot of the group, not the previous knot, so close steps cannot
        // chain: with a tolerance of 0.1, the knots 0, 0.08, 0.16 give 0 twice and 0.16 once.
        if (values.empty() || knot - values.last() > m_tolerance) {
            values.push_back(knot);
            counts.push_back(0);
        }
        ++counts.last();
    }
    distinct = values;
    if (multiplicities)
        *multiplicities = counts;
}
