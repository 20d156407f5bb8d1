// Matching and printing points and vectors.

#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "host/ge/interval.h"
#include "host/ge/point.h"

// Lets a failed expectation print coordinates instead of raw bytes.
inline std::ostream& operator<<(std::ostream& out, const KyGeVector3d& v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

inline std::ostream& operator<<(std::ostream& out, const KyGePoint3d& p) {
    return out << p.offset();
}

inline std::ostream& operator<<(std::ostream& out, const KyGeInterval& range) {
    return out << '[' << range.lowerBound() << ", " << range.upperBound() << ']';
}

// The tolerance is absolute, and a NaN never matches because its comparison is false.
MATCHER_P(IsNear, expected, "") {
    return (arg - expected).length() < 1e-9;
}

MATCHER_P3(IsAt, x, y, z, "") {
    return std::hypot(arg.x - x, arg.y - y, arg.z - z) < 1e-9;
}

// Only for finite bounds, since the difference of two equal infinities is NaN and fails.
MATCHER_P2(Spans, lower, upper, "") {
    return std::abs(arg.lowerBound() - lower) < 1e-9 && std::abs(arg.upperBound() - upper) < 1e-9;
}

// The parameter a `fraction` of the way through `range`.
inline double within(const KyGeInterval& range, double fraction) {
    // std::lerp is exact at 0 and 1, so these fractions give the bounds themselves and never step
    // outside the range.
    return std::lerp(range.lowerBound(), range.upperBound(), fraction);
}
