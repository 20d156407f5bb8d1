// A displacement in space. A plain value.

#pragma once

#include <cmath>

#include "host/ge/tolerance.h"

struct KyGeVector3d {
    double x = 0;
    double y = 0;
    double z = 0;

    // Also where the squares of the components would overflow or vanish.
    double length() const {
        const double squared = dot(*this);
        return std::isnormal(squared) ? std::sqrt(squared) : std::hypot(x, y, z);
    }

    // The unit vector of this direction; the zero vector for one too short to have a direction.
    KyGeVector3d normal(const KyGeTol& tolerance = KyGeContext::gTol) const {
        const double size = length();
        return size > tolerance.equalVector() ? *this / size : KyGeVector3d{};
    }

    bool operator==(const KyGeVector3d&) const = default;

    KyGeVector3d operator-() const { return {-x, -y, -z}; }
    KyGeVector3d operator+(const KyGeVector3d& b) const { return {x + b.x, y + b.y, z + b.z}; }
    KyGeVector3d operator-(const KyGeVector3d& b) const { return {x - b.x, y - b.y, z - b.z}; }
    KyGeVector3d operator*(double k) const { return {x * k, y * k, z * k}; }
    KyGeVector3d operator/(double k) const { return {x / k, y / k, z / k}; }

    double dot(const KyGeVector3d& b) const { return x * b.x + y * b.y + z * b.z; }
    KyGeVector3d cross(const KyGeVector3d& b) const {
        return {y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x};
    }
};
