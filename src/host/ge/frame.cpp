/*
 * Builds the x axis with two cross products, which strip from `towardsX` its part along z.
 */
#include "host/ge/frame.h"

#include "host/ge/require.h"

// `m_zAxis` must stay declared before `m_xAxis`, which is computed from it.
KyGeFrame::KyGeFrame(const KyGePoint3d& origin, const KyGeVector3d& zAxis,
                     const KyGeVector3d& towardsX)
    : m_origin(origin), m_zAxis(zAxis.normal()),
      m_xAxis(m_zAxis.cross(towardsX.normal()).cross(m_zAxis).normal()) {
    KyGe::require(KyGe::isPositive(m_xAxis.length()));
}
