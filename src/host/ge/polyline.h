// A chain of segments, which passes through its i-th fit point at parameter i. See entity.h for
// ownership and threads.

#pragma once

#include "host/ge/curve.h"
#include "host/root/ky_array.h"

class KY_EXPORT KyGePolyline3d : public KyGeCurve3d {
public:
    // Throws KyError (InvalidInput) for fewer than two points.
    explicit KyGePolyline3d(KyArray<KyGePoint3d> fitPoints);

    KyGe::EntityId type() const override { return KyGe::EntityId::Polyline; }
    [[nodiscard]] KyGePolyline3d* copy() const override;
    KyGeInterval interval() const override { return {0, numFitPoints() - 1.0}; }
    KyGePoint3d pointAt(double parameter) const override;
    KyGeInterval extentAlong(const KyGePoint3d& origin, const KyGeVector3d& axis) const override;

    unsigned numFitPoints() const { return m_fitPoints.size(); }

    // Throws KyError_InvalidIndex.
    const KyGePoint3d& fitPointAt(unsigned index) const { return m_fitPoints.at(index); }

private:
    std::unique_ptr<KyGeNurbCurve3d> toNurb() const override;

    KyArray<KyGePoint3d> m_fitPoints;
};
