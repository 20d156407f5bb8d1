// Finds, in constant time, the first of a list of points that equals a given one.

#pragma once

#include <cstddef>
#include <optional>

#include "host/alloc/alloc.h"
#include "host/ge/point.h"

namespace KyIfc {

// Space is cut into cells several times as wide as the tolerance, so that a point can only equal
// those of its own cell and, if it lies near a wall, of the cells beyond it.
class PointIndex : public KyAllocated {
public:
    // Sized for `capacity` points.
    PointIndex(const KyGeTol& tolerance, std::size_t capacity);

    // Its position is the number of points that were added before it.
    void add(const KyGePoint3d& point);

    std::optional<unsigned> findFirst(const KyGePoint3d& point) const;

private:
    static constexpr unsigned kNone = ~0u;

    struct Entry {
        KyGePoint3d point;
        unsigned previous; // In the same bucket.
    };

    unsigned firstInBucket(std::size_t bucket, const KyGePoint3d& point) const;
    double cellOf(double coordinate) const;
    std::size_t bucketOf(double cellX, double cellY, double cellZ) const;

    KyGeTol m_tolerance;
    KyVector<Entry> m_entries;
    KyVector<unsigned> m_lastInBucket;
};

} // namespace KyIfc
