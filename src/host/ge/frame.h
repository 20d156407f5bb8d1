// A right-handed system of unit axes, in which ellipses, planes and cylinders are placed. A plain
// value.

#pragma once

#include "host/alloc/export.h"
#include "host/ge/point.h"

class KY_EXPORT KyGeFrame {
public:
    // Neither direction need be of unit length, and of `towardsX` only the part at right angles to
    // `zAxis` counts. Throws KyError (InvalidInput) when the two do not span a plane.
    KyGeFrame(const KyGePoint3d& origin, const KyGeVector3d& zAxis, const KyGeVector3d& towardsX);

    const KyGePoint3d& origin() const { return m_origin; }
    const KyGeVector3d& xAxis() const { return m_xAxis; }
    KyGeVector3d yAxis() const { return m_zAxis.cross(m_xAxis); }
    const KyGeVector3d& zAxis() const { return m_zAxis; }

    // The point that has the given coordinates in this frame.
    KyGePoint3d pointAt(double x, double y, double z = 0) const {
        return m_origin + (m_xAxis * x + yAxis() * y + m_zAxis * z);
    }

    // The coordinates that `point` has in this frame.
    KyGePoint3d coordinatesOf(const KyGePoint3d& point) const {
        const KyGeVector3d offset = point - m_origin;
        return {offset.dot(m_xAxis), offset.dot(yAxis()), offset.dot(m_zAxis)};
    }

private:
    KyGePoint3d m_origin;
    KyGeVector3d m_zAxis;
    KyGeVector3d m_xAxis;
};
