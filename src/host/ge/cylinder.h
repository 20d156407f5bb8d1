// A circular cylinder about a frame's z axis: u is the angle in radians, counter-clockwise from
// the x axis, and v the height. The normal points away from the axis. See entity.h for ownership
// and threads.

#pragma once

#include "host/ge/ellipse_arc.h"
#include "host/ge/surface.h"

class KY_EXPORT KyGeCylinderSurface : public KyGeAnalyticSurface {
public:
    // Throws KyError (InvalidInput) for a radius that is not positive.
    KyGeCylinderSurface(const KyGeFrame& frame, double radius,
                        const KyGeInterval& heights = KyGeInterval(),
                        const KyGeInterval& angles = {0, KyGe::kFullTurn});

    KyGe::EntityId type() const override { return KyGe::EntityId::CylinderSurface; }
    [[nodiscard]] KyGeCylinderSurface* copy() const override;
    KyGePoint3d pointAt(double u, double v) const override;
    KyGeVector3d normalAt(double u, double v) const override;
    bool isClosedInU(const KyGeTol& tolerance) const override;
    bool isClosedInV(const KyGeTol&) const override { return false; }

    double radius() const { return m_radius; }

private:
    std::unique_ptr<KyGeNurbSurface> toNurb() const override;

    double m_radius;
};
