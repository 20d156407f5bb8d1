// A position in space. A plain value.

#pragma once

#include "host/ge/vector.h"

struct KyGePoint3d {
    double x = 0;
    double y = 0;
    double z = 0;

    static KyGePoint3d at(const KyGeVector3d& offset) { return {offset.x, offset.y, offset.z}; }
    KyGeVector3d offset() const { return {x, y, z}; }

    // Whether it has a place: no coordinate is a NaN or infinite.
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    bool isEqualTo(const KyGePoint3d& other, const KyGeTol& tolerance = KyGeContext::gTol) const {
        return (*this - other).length() <= tolerance.equalPoint();
    }

    bool operator==(const KyGePoint3d&) const = default;

    KyGePoint3d operator+(const KyGeVector3d& step) const { return at(offset() + step); }
    KyGeVector3d operator-(const KyGePoint3d& from) const { return offset() - from.offset(); }
};

// The point a `fraction` of the way from `a` to `b`: exactly `a` at 0 and exactly `b` at 1. Where
// either has a coordinate that is not finite, no coordinate of the answer in that axis is finite
// either, so that a point with no place never seems to have one.
inline KyGePoint3d pointBetween(const KyGePoint3d& a, const KyGePoint3d& b, double fraction) {
    const auto between = [fraction](double from, double to) {
        return std::isfinite(from) && std::isfinite(to) ? std::lerp(from, to, fraction)
                                                        : from + fraction * (to - from);
    };
    return {between(a.x, b.x), between(a.y, b.y), between(a.z, b.z)};
}
