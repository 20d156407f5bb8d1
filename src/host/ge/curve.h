// A curve in space: a point for each parameter of an interval. See entity.h for ownership and
// threads.

#pragma once

#include "host/ge/entity.h"
#include "host/ge/interval.h"
#include "host/ge/point.h"

class KyGeNurbCurve3d;

class KY_EXPORT KyGeCurve3d : public KyGeEntity3d {
public:
    ~KyGeCurve3d() override;

    [[nodiscard]] KyGeCurve3d* copy() const override = 0;

    virtual KyGeInterval interval() const = 0;
    virtual KyGePoint3d pointAt(double parameter) const = 0;

    // A range that holds (p - origin) . axis for every point p of the curve. It is the smallest
    // one, except for a NURBS curve, which answers the range of its control points.
    virtual KyGeInterval extentAlong(const KyGePoint3d& origin, const KyGeVector3d& axis) const = 0;

    // Sets the bounds of `result`, which keeps its tolerance.
    void getInterval(KyGeInterval& result) const;

    // False, leaving `point` alone, for a curve without ends.
    bool hasStartPoint(KyGePoint3d& point) const;
    bool hasEndPoint(KyGePoint3d& point) const;

private:
    friend class KyGeNurbCurve3d;

    // The same points in the same direction. Asked only of a curve that has ends.
    virtual std::unique_ptr<KyGeNurbCurve3d> toNurb() const;
};
