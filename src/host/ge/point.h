// A position in space. A plain value.

#pragma once

#include "host/ge/vector.h"

struct KyGePoint3d {
    double x = 0;
    double y = 0;
    double z = 0;

    static KyGePoint3d at(const KyGeVector3d& offset) { return {offset.x, offset.y, offset.z}; }
    KyGeVector3d offset() const { return {x, y, z}; }

    bool isEqualTo(const KyGePoint3d& other, const KyGeTol& tolerance = KyGeContext::gTol) const {
        return (*this - other).length() <= tolerance.equalPoint();
    }

    bool operator==(const KyGePoint3d&) const = default;

    KyGePoint3d operator+(const KyGeVector3d& step) const { return at(offset() + step); }
    KyGeVector3d operator-(const KyGePoint3d& from) const { return offset() - from.offset(); }
};

// The point a `fraction` of the way from `a` to `b`: exactly `a` at 0 and exactly `b` at 1.
inline KyGePoint3d pointBetween(const KyGePoint3d& a, const KyGePoint3d& b, double fraction) {
    return {std::lerp(a.x, b.x, fraction), std::lerp(a.y, b.y, fraction),
            std::lerp(a.z, b.z, fraction)};
}
