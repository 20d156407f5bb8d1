// A B-spline curve, rational if it has weights. Control points are ordinary points, not multiplied
// by their weights, and the knots need not be clamped. See entity.h for ownership and threads.

#pragma once

#include "host/ge/curve.h"
#include "host/ge/knot_vector.h"

class KY_EXPORT KyGeNurbCurve3d : public KyGeCurve3d {
public:
    // No curve yet, only something to assign to. Evaluating it throws KyError (InvalidInput).
    KyGeNurbCurve3d() = default;

    // Throws KyError (InvalidInput) unless the degree is between 1 and 63, there are degree + 1
    // more knots than control points, they leave a range of parameters, and the weights are either
    // none or a positive one for each control point.
    KyGeNurbCurve3d(int degree, KyGeKnotVector knots, KyArray<KyGePoint3d> controlPoints,
                    KyArray<double> weights = {});

    // A new curve, which the caller owns, of exactly the same points in the same direction. Null
    // when the interval of `curve` is unbounded or within `tolerance` of nothing, and, if
    // `keepParameters`, for an ellipse, whose points would come at other parameters.
    [[nodiscard]] static KyGeNurbCurve3d*
    convertFrom(const KyGeCurve3d& curve, const KyGeTol& tolerance, bool keepParameters);

    KyGe::EntityId type() const override { return KyGe::EntityId::NurbCurve; }
    [[nodiscard]] KyGeNurbCurve3d* copy() const override;
    KyGeInterval interval() const override;
    KyGePoint3d pointAt(double parameter) const override;
    KyGeInterval extentAlong(const KyGePoint3d& origin, const KyGeVector3d& axis) const override;

    int degree() const { return m_degree; }
    const KyGeKnotVector& knots() const { return m_knots; }
    const KyArray<KyGePoint3d>& controlPoints() const { return m_controlPoints; }
    const KyArray<double>& weights() const { return m_weights; }

private:
    std::unique_ptr<KyGeNurbCurve3d> toNurb() const override;

    int m_degree = 0;
    KyGeKnotVector m_knots;
    KyArray<KyGePoint3d> m_controlPoints;
    KyArray<double> m_weights;
};
