// What curves and surfaces with control points have in common. Private to this library.

#pragma once

#include <array>
#include <cstddef>

#include "host/ge/interval.h"
#include "host/ge/knot_vector.h"
#include "host/ge/point.h"

namespace KyGe {

// Far above what any modeller writes. It keeps evaluation on the stack and its cost bounded.
constexpr int kMaxDegree = 63;

// The degree + 1 basis functions that are not zero at one parameter, and their derivatives.
struct Basis {
    // A parameter outside the range of the spline counts as the nearer end.
    Basis(int degree, const KyGeKnotVector& knotVector, double parameter);

    unsigned firstControlPoint;
    std::array<double, kMaxDegree + 1> values;
    std::array<double, kMaxDegree + 1> slopes;
};

// A sum of weighted points, in homogeneous coordinates.
struct WeightedSum {
    KyGeVector3d moment;
    double weight = 0;

    void add(const KyGePoint3d& point, double itsWeight) {
        moment = moment + point.offset() * itsWeight;
        weight += itsWeight;
    }
    KyGePoint3d point() const { return KyGePoint3d::at(moment / weight); }
};

// The number of control points that a degree and its knots call for. Throws KyError (InvalidInput)
// unless the two make a spline.
unsigned controlPointCount(int degree, const KyGeKnotVector& knotVector);

// Throws KyError (InvalidInput) unless there are `count` points, each with finite coordinates, and
// no weights or a positive one for each.
void requireControlPoints(std::size_t count, const KyArray<KyGePoint3d>& points,
                          const KyArray<double>& weights);

// The parameters for which a spline is defined. Throws KyError (InvalidInput) without knots.
KyGeInterval parameterRange(int degree, const KyGeKnotVector& knotVector);

// Whether a spline can be laid over `range`.
inline bool spansSomething(const KyGeInterval& range, const KyGeTol& tolerance) {
    return range.isBounded() && range.length() > tolerance.equalPoint();
}

// The knots of a single straight piece over `range`.
KyGeKnotVector linearKnots(const KyGeInterval& range);

template <class Points>
KyGeInterval extentOfPoints(const Points& points, const KyGePoint3d& origin,
                            const KyGeVector3d& axis) {
    KyGeInterval extent = KyGeInterval::empty();
    for (const KyGePoint3d& point : points)
        extent.include((point - origin).dot(axis));
    return extent;
}

} // namespace KyGe
