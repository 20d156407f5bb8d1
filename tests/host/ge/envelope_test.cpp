/*
 * Tests how SurfaceEnvelopeHelper gathers curves and points and turns them into the parameter box
 * of a plane or cylinder. Curves are added first, then resetEnvelope writes the box with a margin,
 * after which the helper can be filled anew.
 */
#include "host/ge/cylinder.h"
#include "host/ge/envelope.h"
#include "host/ge/line.h"
#include "host/ge/matchers.h"
#include "host/ge/nurb_curve.h"
#include "host/ge/plane.h"

namespace {

using KyGeEnvelopUtils::SurfaceEnvelopeHelper;

// Its y axis is the world's -x, so on this plane u is the world's y and v is 10 - x.
const KyGeFrame kRaised({10, 0, 5}, {0, 0, 1}, {0, 1, 0});

TEST(Envelope, PlaneGetsTheBoxOfItsEdges) {
    KyGePlaneSurface plane(kRaised);
    SurfaceEnvelopeHelper helper(&plane);
    ASSERT_TRUE(helper.collectsCurves());

    helper.addCurve(KyGeInfiniteLine3d({99, 99, 5}, {1, 1, 0}));
    helper.resetEnvelope(plane, 0.01);
    EXPECT_FALSE(helper.hasFailed());
    EXPECT_FALSE(plane.envelope().isBounded());

    helper.addCurve(KyGeEllipArc3d(kRaised, 2, 1));
    helper.addCurve(
        KyGeNurbCurve3d(1, KyGeKnotVector(KyArray<double>{0, 0, 1, 1}), {{10, 0, 5}, {10, 7, 5}}));
    // This point sets the lower end of v: 10 - 13 = -3, less the margin.
    helper.addPoint({13, 0, 5});
    helper.resetEnvelope(plane, 0.01);
    EXPECT_FALSE(helper.hasFailed());
    EXPECT_THAT(plane.envelope().u, Spans(-2.01, 7.01));
    EXPECT_THAT(plane.envelope().v, Spans(-3.01, 1.01));
    EXPECT_FALSE(SurfaceEnvelopeHelper(&plane).collectsCurves());
}

TEST(Envelope, CylinderGetsTheHeightsOfASlantedCut) {
    KyGeCylinderSurface cylinder(kRaised, 1);
    SurfaceEnvelopeHelper helper(&cylinder);
    // The long axis reaches 1 up and 1 down from z = 8, which is 2 to 4 above the frame; the
    // margin of 0.5 makes that 1.5 to 4.5.
    helper.addCurve(KyGeEllipArc3d(KyGeFrame({10, 0, 8}, {-1, 0, 1}, {1, 0, 1}), std::sqrt(2), 1));
    helper.resetEnvelope(cylinder, 0.5);
    EXPECT_THAT(cylinder.envelope().u, Spans(0, KyGe::kFullTurn));
    EXPECT_THAT(cylinder.envelope().v, Spans(1.5, 4.5));
}

TEST(Envelope, FailsOnWhatHasNoFinitePlace) {
    for (const double far : {1.7e308, double{NAN}}) {
        KyGePlaneSurface plane(kRaised);
        SurfaceEnvelopeHelper helper(&plane);
        // Both ends at 1.7e308 are finite, but their distance overflows. The good point added
        // afterwards must not clear the failure.
        helper.addCurve(KyGeLineSeg3d({0, -far, 0}, {0, far, 0}));
        helper.addPoint({});
        EXPECT_TRUE(helper.hasFailed()) << far;
    }
    EXPECT_FALSE(SurfaceEnvelopeHelper(nullptr).collectsCurves());
}

} // namespace
