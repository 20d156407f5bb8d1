// The knots of a B-spline: an ascending list in which each knot stands as often as it counts. A
// value that is cheap to copy; any number of threads may read one.

#pragma once

#include "host/alloc/export.h"
#include "host/root/ky_array.h"

class KY_EXPORT KyGeKnotVector {
public:
    static constexpr double globalKnotTolerance = 1e-9;

    // No knots. Knots no farther apart than `tolerance` count as one. Throws KyError (InvalidInput)
    // for a tolerance that is negative or a NaN.
    explicit KyGeKnotVector(double tolerance = globalKnotTolerance);

    // Throws KyError (InvalidInput) for knots that descend or are not finite, and for such a
    // tolerance.
    explicit KyGeKnotVector(KyArray<double> knots, double tolerance = globalKnotTolerance);

    const KyArray<double>& knots() const { return m_knots; }

    // Replaces `distinct` by each knot once and, unless null, `multiplicities` by how often.
    void getDistinctKnots(KyArray<double>& distinct, KyArray<int>* multiplicities = nullptr) const;

private:
    KyArray<double> m_knots;
    double m_tolerance;
};
