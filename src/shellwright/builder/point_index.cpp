#include "shellwright/builder/point_index.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace KyIfc {

PointIndex::PointIndex(const KyGeTol& tolerance, std::size_t capacity)
    : m_tolerance(tolerance), m_lastInBucket(std::bit_ceil(capacity), kNone) {}

void PointIndex::add(const KyGePoint3d& point) {
    unsigned& last = m_lastInBucket[bucketOf(cellOf(point.x), cellOf(point.y), cellOf(point.z))];
    m_entries.push_back({point, last});
    last = static_cast<unsigned>(m_entries.size() - 1);
}

std::optional<unsigned> PointIndex::findFirst(const KyGePoint3d& point) const {
    struct Cells {
        std::array<double, 2> ends;
        auto begin() const { return ends.begin(); }
        auto end() const { return ends[0] == ends[1] ? ends.begin() + 1 : ends.end(); }
    };
    const auto cellsNear = [&](double coordinate) {
        const double reach = 2 * m_tolerance.equalPoint(); // Twice, to be safe from rounding.
        return Cells{{cellOf(coordinate - reach), cellOf(coordinate + reach)}};
    };

    unsigned first = kNone;
    for (const double x : cellsNear(point.x)) {
        for (const double y : cellsNear(point.y)) {
            for (const double z : cellsNear(point.z))
                first = std::min(first, firstInBucket(bucketOf(x, y, z), point));
        }
    }
    return first == kNone ? std::nullopt : std::optional(first);
}

unsigned PointIndex::firstInBucket(std::size_t bucket, const KyGePoint3d& point) const {
    unsigned first = kNone;
    for (unsigned i = m_lastInBucket[bucket]; i != kNone; i = m_entries[i].previous) {
        if (m_entries[i].point.isEqualTo(point, m_tolerance))
            first = i;
    }
    return first;
}

// A whole number, kept as a double since no integer type spans all coordinates. Round coordinates,
// the common ones, lie in the middle of their cells. Where the number would overflow, doubles lie
// so far apart that a point equals only itself, and its coordinate is its own cell.
double PointIndex::cellOf(double coordinate) const {
    const double cell = std::floor(coordinate / (10 * m_tolerance.equalPoint()) + 0.5);
    return std::isfinite(cell) ? cell : coordinate;
}

std::size_t PointIndex::bucketOf(double cellX, double cellY, double cellZ) const {
    constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    std::uint64_t hash = 0;
    for (const double cell : {cellX, cellY, cellZ}) {
        const std::uint64_t mixed = hash ^ std::bit_cast<std::uint64_t>(cell);
        hash = (mixed ^ (mixed >> 32)) * kGoldenRatio;
        hash ^= hash >> 29;
    }
    return (hash * kGoldenRatio >> 32) & (m_lastInBucket.size() - 1);
}

} // namespace KyIfc
