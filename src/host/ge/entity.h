// The base of all curves and surfaces.
//
// They are values: a copy is independent of its source, and cheap, since arrays are shared until
// one side changes. Any number of threads may read one object.

#pragma once

#include <memory>

#include "host/alloc/alloc.h"
#include "host/alloc/export.h"

namespace KyGe {

enum class EntityId {
    None = 0,
    InfiniteLine = 1,
    NurbCurve = 2,
    PlaneSurface = 3,
    CylinderSurface = 4,
    EllipseArc = 17,
    LineSegment = 23,
    Polyline = 40,
    NurbSurface = 49,
    ExternalBoundedSurface = 58,
};

} // namespace KyGe

class KY_EXPORT KyGeEntity3d : public KyAllocated {
public:
    virtual ~KyGeEntity3d();

    virtual KyGe::EntityId type() const = 0;

    // A new object that the caller owns, or null from a kind that cannot be copied.
    [[nodiscard]] virtual KyGeEntity3d* copy() const = 0;

protected:
    KyGeEntity3d() = default;
    KyGeEntity3d(const KyGeEntity3d&) = default;
    KyGeEntity3d& operator=(const KyGeEntity3d&) = default;
};

// `copy`, with an owner for its answer.
template <class Entity>
std::unique_ptr<Entity> copyOf(const Entity& entity) {
    return std::unique_ptr<Entity>(entity.copy());
}
