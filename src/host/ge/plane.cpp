/*
 * Converts a bounded plane to a spline of degree 1 both ways, with its four corners as control
 * points.
 */
#include "host/ge/plane.h"

#include "host/ge/nurb_surface.h"
#include "host/ge/spline.h"

KyGePlaneSurface* KyGePlaneSurface::copy() const {
    return new KyGePlaneSurface(*this);
}

std::unique_ptr<KyGeNurbSurface> KyGePlaneSurface::toNurb() const {
    const KyGeParameterBox box = envelope();
    KyArray<KyGePoint3d> corners;
    // u must be the outer loop, because the spline stores its control points with v running
    // fastest.
    for (const double u : {box.u.lowerBound(), box.u.upperBound()}) {
        for (const double v : {box.v.lowerBound(), box.v.upperBound()})
            corners.push_back(pointAt(u, v));
    }
    return std::make_unique<KyGeNurbSurface>(1, 1, KyGe::linearKnots(box.u),
                                             KyGe::linearKnots(box.v), corners);
}
