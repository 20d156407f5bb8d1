// A B-spline surface, rational if it has weights. Control points are ordinary points, not
// multiplied by their weights; with nV of them along v, the one at (i, j) has the index i * nV + j,
// and so has its weight. The knots need not be clamped. See entity.h for ownership and threads.

#pragma once

#include "host/ge/knot_vector.h"
#include "host/ge/surface.h"

class KY_EXPORT KyGeNurbSurface : public KyGeSurface {
public:
    // No surface yet, only something to assign to. Evaluating it throws KyError (InvalidInput).
    KyGeNurbSurface() = default;

    // The degree and the knots of each direction say how many control points lie along it. Throws
    // KyError (InvalidInput) as the constructor of KyGeNurbCurve3d does.
    KyGeNurbSurface(int degreeU, int degreeV, KyGeKnotVector knotsU, KyGeKnotVector knotsV,
                    KyArray<KyGePoint3d> controlPoints, KyArray<double> weights = {});

    // A new surface, which the caller owns, of exactly the same points and normals. Null when a
    // side of the envelope is unbounded or within `tolerance` of nothing, and, if
    // `keepParameters`, for a cylinder, whose points would come at other parameters.
    [[nodiscard]] static KyGeNurbSurface*
    convertFrom(const KyGeSurface& surface, const KyGeTol& tolerance, bool keepParameters);

    KyGe::EntityId type() const override { return KyGe::EntityId::NurbSurface; }
    [[nodiscard]] KyGeNurbSurface* copy() const override;
    KyGeParameterBox envelope() const override;
    KyGePoint3d pointAt(double u, double v) const override;
    KyGeVector3d normalAt(double u, double v) const override;
    bool isClosedInU(const KyGeTol& tolerance) const override;
    bool isClosedInV(const KyGeTol& tolerance) const override;

    // `spansU` and `spansV` are the numbers of knot spans in the envelope, empty ones included.
    void getDefinition(int& degreeU, int& degreeV, int& spansU, int& spansV, int& countU,
                       int& countV, KyArray<KyGePoint3d>& controlPoints, KyArray<double>& weights,
                       KyGeKnotVector& knotsU, KyGeKnotVector& knotsV) const;

private:
    struct Direction {
        int degree = 0;
        unsigned count = 0;
        KyGeKnotVector knots = KyGeKnotVector();
    };
    struct Sample;

    std::unique_ptr<KyGeNurbSurface> toNurb() const override;
    Sample sampleAt(double u, double v) const;

    Direction m_u;
    Direction m_v;
    KyArray<KyGePoint3d> m_controlPoints;
    KyArray<double> m_weights;
};
