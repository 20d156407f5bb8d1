/*
 * Evaluates a spline surface and tests whether its opposite borders coincide. sampleAt gathers the
 * point and both derivatives in one pass over the control points that count, and pointAt and
 * normalAt take what they need from that sample. The closedness tests call pointAt at enough
 * places along two borders to settle the whole curve. convertFrom turns away unsuitable surfaces,
 * then leaves the work to the surface's own toNurb.
 */
#include "host/ge/nurb_surface.h"

#include "host/ge/external_bounded_surface.h"
#include "host/ge/spline.h"

namespace {

// Whether two borders of a surface, splines of one degree over the same knots, are one curve.
// Two rational pieces that meet at 2 * degree + 1 parameters meet at all.
template <class MeetAt>
bool bordersMeet(int degree, const KyGeKnotVector& knotVector, MeetAt meetAt) {
    const KyArray<double>& knots = knotVector.knots();
    // Visits the spans inside the parameter range and skips the outer ones, where the basis is
    // incomplete: degree 2 with 8 knots gives spans 2, 3 and 4.
    for (unsigned span = degree; span + degree + 1 < knots.size(); ++span) {
        // Setting two rational pieces equal and multiplying out the denominators leaves a
        // polynomial of degree 2 * degree, which is zero throughout if it is zero at one place
        // more. For degree 2 the places are 0, 1/4, 1/2, 3/4 and 1 of the span.
        for (int step = 0; step <= 2 * degree; ++step) {
            if (!meetAt(std::lerp(knots[span], knots[span + 1], step / (2.0 * degree))))
                return false;
        }
    }
    return true;
}

bool isCylindrical(const KyGeSurface& surface) {
    // Looks through nested wrappers too, since a wrapped cylinder changes its parameters in
    // conversion just as a bare one does.
    if (const auto* bounded = dynamic_cast<const KyGeExternalBoundedSurface*>(&surface))
        return isCylindrical(bounded->base());
    return surface.type() == KyGe::EntityId::CylinderSurface;
}

} // namespace

// The surface and its two derivatives at one place, in homogeneous coordinates.
struct KyGeNurbSurface::Sample {
    KyGe::WeightedSum value;
    KyGe::WeightedSum slopeU;
    KyGe::WeightedSum slopeV;

    KyGeVector3d tangent(const KyGe::WeightedSum& slope) const {
        // The quotient rule for a point S = A / w: its slope is (A' - S * w') / w. With A = 6, w =
        // 2, A' = 5 and w' = 1 in one coordinate, S is 3 and the slope is (5 - 3) / 2 = 1.
        return (slope.moment - value.point().offset() * slope.weight) / value.weight;
    }
};

// Braced lists are evaluated from left to right, so the count is read from the knots before they
// are moved away. Keep `count` ahead of `knots` in Direction.
KyGeNurbSurface::KyGeNurbSurface(int degreeU, int degreeV, KyGeKnotVector knotsU,
                                 KyGeKnotVector knotsV, KyArray<KyGePoint3d> controlPoints,
                                 KyArray<double> weights)
    : m_u{degreeU, KyGe::controlPointCount(degreeU, knotsU), std::move(knotsU)},
      m_v{degreeV, KyGe::controlPointCount(degreeV, knotsV), std::move(knotsV)},
      m_controlPoints(std::move(controlPoints)), m_weights(std::move(weights)) {
    // Widened before multiplying, so that where size_t is larger than unsigned the product of two
    // big counts does not wrap and match a short array.
    KyGe::requireControlPoints(std::size_t{m_u.count} * m_v.count, m_controlPoints, m_weights);
}

KyGeNurbSurface* KyGeNurbSurface::convertFrom(const KyGeSurface& surface, const KyGeTol& tolerance,
                                              bool keepParameters) {
    if (keepParameters && isCylindrical(surface))
        return nullptr;
    const KyGeParameterBox box = surface.envelope();
    // Both sides must be bounded before toNurb runs: a plane, for one, takes its corners from the
    // ends of its envelope.
    if (!KyGe::spansSomething(box.u, tolerance) || !KyGe::spansSomething(box.v, tolerance))
        return nullptr;
    return surface.toNurb().release();
}

KyGeNurbSurface* KyGeNurbSurface::copy() const {
    return new KyGeNurbSurface(*this);
}

KyGeParameterBox KyGeNurbSurface::envelope() const {
    return {KyGe::parameterRange(m_u.degree, m_u.knots),
            KyGe::parameterRange(m_v.degree, m_v.knots)};
}

KyGePoint3d KyGeNurbSurface::pointAt(double u, double v) const {
    return sampleAt(u, v).value.point();
}

KyGeVector3d KyGeNurbSurface::normalAt(double u, double v) const {
    const Sample sample = sampleAt(u, v);
    const KyGeVector3d alongU = sample.tangent(sample.slopeU).normal();
    const KyGeVector3d alongV = sample.tangent(sample.slopeV).normal();
    // Both tangents have been scaled to unit length, so the speed of the parameters does not
    // affect the cross product. Taking u before v decides which side the normal points to.
    return alongU.cross(alongV).normal();
}

bool KyGeNurbSurface::isClosedInU(const KyGeTol& tolerance) const {
    const KyGeInterval u = envelope().u;
    // The borders at the two ends of u run along v, so the degree and knots of v choose the places
    // to compare.
    return bordersMeet(m_v.degree, m_v.knots, [&](double v) {
        return pointAt(u.lowerBound(), v).isEqualTo(pointAt(u.upperBound(), v), tolerance);
    });
}

bool KyGeNurbSurface::isClosedInV(const KyGeTol& tolerance) const {
    const KyGeInterval v = envelope().v;
    return bordersMeet(m_u.degree, m_u.knots, [&](double u) {
        return pointAt(u, v.lowerBound()).isEqualTo(pointAt(u, v.upperBound()), tolerance);
    });
}

void KyGeNurbSurface::getDefinition(int& degreeU, int& degreeV, int& spansU, int& spansV,
                                    int& countU, int& countV, KyArray<KyGePoint3d>& controlPoints,
                                    KyArray<double>& weights, KyGeKnotVector& knotsU,
                                    KyGeKnotVector& knotsV) const {
    degreeU = m_u.degree;
    degreeV = m_v.degree;
    countU = static_cast<int>(m_u.count);
    countV = static_cast<int>(m_v.count);
    // A direction with n control points of degree p has n - p spans in its range: 6 points of
    // degree 3 give 3.
    spansU = countU - degreeU;
    spansV = countV - degreeV;
    controlPoints = m_controlPoints;
    weights = m_weights;
    knotsU = m_u.knots;
    knotsV = m_v.knots;
}

std::unique_ptr<KyGeNurbSurface> KyGeNurbSurface::toNurb() const {
    return copyOf(*this);
}

KyGeNurbSurface::Sample KyGeNurbSurface::sampleAt(double u, double v) const {
    const KyGe::Basis alongU(m_u.degree, m_u.knots, u);
    const KyGe::Basis alongV(m_v.degree, m_v.knots, v);
    Sample sample;
    for (int i = 0; i <= m_u.degree; ++i) {
        // Index of the first control point that counts in this row, as v runs fastest: with 4
        // points along v, first indices 2 in u and 1 in v give 2 * 4 + 1 = 9.
        const unsigned row = (alongU.firstControlPoint + i) * m_v.count + alongV.firstControlPoint;
        for (int j = 0; j <= m_v.degree; ++j) {
            const KyGePoint3d& point = m_controlPoints[row + j];
            const double weight = m_weights.empty() ? 1 : m_weights[row + j];
            sample.value.add(point, weight * alongU.values[i] * alongV.values[j]);
            // A slope replaces the basis values by their derivatives in one direction and keeps
            // the weight in the factor, which gives the A' and w' that `tangent` needs.
            sample.slopeU.add(point, weight * alongU.slopes[i] * alongV.values[j]);
            sample.slopeV.add(point, weight * alongU.values[i] * alongV.slopes[j]);
        }
    }
    return sample;
}
