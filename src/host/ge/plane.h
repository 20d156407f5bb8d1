// The plane of a frame's x and y axes: u and v are the coordinates along them, and the normal is
// the z axis. See entity.h for ownership and threads.

#pragma once

#include "host/ge/surface.h"

class KY_EXPORT KyGePlaneSurface : public KyGeAnalyticSurface {
public:
    explicit KyGePlaneSurface(const KyGeFrame& frame, const KyGeParameterBox& envelope = {})
        : KyGeAnalyticSurface(frame, envelope) {}

    KyGe::EntityId type() const override { return KyGe::EntityId::PlaneSurface; }
    [[nodiscard]] KyGePlaneSurface* copy() const override;
    KyGePoint3d pointAt(double u, double v) const override { return frame().pointAt(u, v); }
    KyGeVector3d normalAt(double, double) const override { return frame().zAxis(); }
    bool isClosedInU(const KyGeTol&) const override { return false; }
    bool isClosedInV(const KyGeTol&) const override { return false; }

private:
    std::unique_ptr<KyGeNurbSurface> toNurb() const override;
};
