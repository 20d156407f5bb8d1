/*
 * Derives a curve's range and ends from the virtual `interval` and `pointAt`, so each kind of
 * curve supplies only those two. An end exists only where the interval is bounded.
 */
#include "host/ge/curve.h"

#include "host/ge/nurb_curve.h"

KyGeCurve3d::~KyGeCurve3d() = default;

void KyGeCurve3d::getInterval(KyGeInterval& result) const {
    const KyGeInterval range = interval();
    result.set(range.lowerBound(), range.upperBound());
}

bool KyGeCurve3d::hasStartPoint(KyGePoint3d& point) const {
    const KyGeInterval range = interval();
    if (range.isBounded())
        point = pointAt(range.lowerBound());
    return range.isBounded();
}

bool KyGeCurve3d::hasEndPoint(KyGePoint3d& point) const {
    const KyGeInterval range = interval();
    if (range.isBounded())
        point = pointAt(range.upperBound());
    return range.isBounded();
}

// The default for a kind with no NURBS form. A caller has to check for null.
std::unique_ptr<KyGeNurbCurve3d> KyGeCurve3d::toNurb() const {
    return nullptr;
}
