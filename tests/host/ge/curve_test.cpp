/*
 * Tests the curves of the geometry library: where they run, which ends and extents they report,
 * how they convert to NURBS and which input they refuse. Several tests evaluate a curve and its
 * conversion side by side, so that each checks the other. Comparisons are exact where ends must
 * coincide, and within a tolerance where rounding is legitimate.
 */
#include <functional>

#include "host/ge/ellipse_arc.h"
#include "host/ge/line.h"
#include "host/ge/matchers.h"
#include "host/ge/nurb_curve.h"
#include "host/ge/nurb_surface.h"
#include "host/ge/polyline.h"
#include "support/fails_with.h"

namespace {

using std::numbers::pi;
using testing::ElementsAre;

// Its y axis is the world's z axis.
const KyGeFrame kUpright({1, 2, 3}, {0, -5, 0}, {2, 7, 0});

// The caller owns the result, which is null if the curve has no NURBS form or cannot keep its
// parameters in one.
std::unique_ptr<KyGeNurbCurve3d> nurbOf(const KyGeCurve3d& curve, bool keepParameters = false) {
    return std::unique_ptr<KyGeNurbCurve3d>(
        KyGeNurbCurve3d::convertFrom(curve, KyGeContext::gTol, keepParameters));
}

KyGeKnotVector knots(std::initializer_list<double> values) {
    return KyGeKnotVector(KyArray<double>(values));
}

// Going along the direction may round, so that check has a tolerance; the end point itself must
// come back bit for bit.
TEST(Curves, SegmentEndsWhereItsDirectionAndIntervalSay) {
    const KyGeLineSeg3d segment({0.1, 0, 0}, {0.3, 4, 3});
    KyGeInterval range;
    segment.getInterval(range);
    EXPECT_EQ(range.lowerBound(), 0);
    EXPECT_THAT(segment.startPoint() + segment.direction() * range.upperBound(), IsAt(0.3, 4, 3));

    KyGePoint3d end;
    ASSERT_TRUE(segment.hasEndPoint(end));
    EXPECT_EQ(end, (KyGePoint3d{0.3, 4, 3}));
}

// Squaring components fails at these sizes: 1e-200 squared underflows to 0 and 1e200 squared
// overflows, although each length fits a double. The zero tolerance keeps the tiny direction from
// counting as null.
TEST(Curves, DirectionsOfAnySizeHaveTheirLengthAndTheirWay) {
    for (const double scale : {1.0, 1e-200, 1e200, 1e305}) {
        const KyGeLineSeg3d segment({}, {0, 3 * scale, -4 * scale});
        EXPECT_DOUBLE_EQ(segment.direction().length(), 5 * scale) << scale;
        EXPECT_THAT(segment.direction().normal(KyGeTol(0, 0)), IsAt(0, 0.6, -0.8)) << scale;
    }
}

// Each segment has one bad end, in x for the first and in z for the second, and adding the two
// coordinates catches either. Even parameter 1, which falls on the finite middle vertex, must not
// give a finite point.
TEST(Curves, EndWithoutAPlaceLeavesNoPointOfTheCurveWithOne) {
    for (const double far : {double{NAN}, double{INFINITY}}) {
        const KyGePolyline3d polyline(KyArray<KyGePoint3d>{{far, 1, 2}, {0, 0, 0}, {3, 4, far}});
        for (const double parameter : {0.0, 0.5, 1.0, 1.5, 2.0}) {
            const KyGePoint3d point = polyline.pointAt(parameter);
            EXPECT_FALSE(std::isfinite(point.x + point.z)) << far << ' ' << parameter;
        }
    }
}

// The direction is not normalised, so a height of 4 lies at (4 - 1) / 2 = 1.5.
TEST(Curves, InfiniteLineHasNoEndsAndNoNurb) {
    const KyGeInfiniteLine3d line({1, 1, 1}, {0, 0, 2});
    KyGePoint3d point;
    EXPECT_FALSE(line.hasStartPoint(point) || line.hasEndPoint(point));
    EXPECT_EQ(nurbOf(line), nullptr);
    EXPECT_EQ(line.parameterOf({7, 7, 4}), 1.5);
    EXPECT_THAT(line.extentAlong({}, {1, 0, 0}), Spans(1, 1));
    EXPECT_FALSE(line.extentAlong({}, {0, 0, 1}).isBounded());
}

// An end that is not ahead of the start moves on by a turn, here from pi to 3 pi. Evaluation takes
// angles outside the interval, and parameterOf gives -1 back without shifting it into the
// interval.
TEST(Curves, ArcRunsCounterClockwiseAboutItsNormal) {
    const KyGeEllipArc3d arc(kUpright, 4, 2, 1.5 * pi, pi);
    EXPECT_THAT(arc.interval(), Spans(1.5 * pi, 3 * pi));
    EXPECT_THAT(arc.pointAt(0), IsAt(5, 2, 3));
    EXPECT_THAT(arc.pointAt(pi / 2), IsAt(1, 2, 5));
    EXPECT_NEAR(arc.parameterOf(arc.pointAt(-1)), -1, 1e-12);
}

// At a radius of 4e9 doubles lie about 5e-7 apart, and the sines of 0.3 and 0.3 + 2 pi need not
// agree to the last bit, so equal ends cannot be left to evaluation. Nine control points are four
// quadratic pieces: 4 * 2 + 1.
TEST(Curves, WholeEllipseClosesExactlyHoweverLarge) {
    const KyGeEllipArc3d ellipse(kUpright, 4e9, 2e9, 0.3, 0.3);
    const auto nurb = nurbOf(ellipse);
    EXPECT_EQ(nurb->controlPoints().size(), 9u);
    for (const KyGeCurve3d* curve : std::initializer_list<const KyGeCurve3d*>{&ellipse, &*nurb}) {
        KyGePoint3d start, end;
        ASSERT_TRUE(curve->hasStartPoint(start) && curve->hasEndPoint(end));
        EXPECT_EQ(start, end);
    }
}

// Only the caller makes an arc whole. A sweep close to none or to a full turn stays what it is:
// whether its ends meet is for its radius to say.
TEST(Curves, ArcIsWholeOnlyForTheSameAngleOrATurnAhead) {
    // More than a turn is cut to one. In the last row the end is rounded, as doubles near 1e6 lie
    // about 1e-10 apart, and the expected sweep is rounded in the same way. The radius of 1e6
    // turns a missing 5e-13 into a visible gap of 5e-7.
    const struct {
        double from, to, sweep;
    } cases[] = {
        {0.3, 0.3, 2 * pi},
        {0, 2 * pi, 2 * pi},
        {1, 1 + 5 * pi, 2 * pi},
        {2, 2 - 2 * pi, 2 * pi},
        {0, 5e-13, 5e-13},
        {1, 1 - 5e-13, 2 * pi - 5e-13},
        {0, 2 * pi - 1e-12, 2 * pi - 1e-12},
        {1e6, 1e6 + 2 * pi, (1e6 + 2 * pi) - 1e6},
    };
    for (const auto& [from, to, sweep] : cases) {
        SCOPED_TRACE(to);
        const KyGeEllipArc3d arc(kUpright, 1e6, 1e6, from, to);
        EXPECT_NEAR(arc.interval().length(), sweep, 4e-15);
        KyGePoint3d start, end;
        ASSERT_TRUE(arc.hasStartPoint(start) && arc.hasEndPoint(end));
        EXPECT_EQ(start == end, sweep == 2 * pi) << "a whole ellipse ends exactly where it starts";
    }
}

// The parameter of the converted arc is not its angle, so points are compared through parameterOf,
// and a conversion that must keep parameters yields null.
TEST(Curves, ArcConvertsExactlyAndKnowsItsExtent) {
    const KyGeVector3d axis = KyGeVector3d{1, 2, -3}.normal();
    for (const auto& [from, to] : {std::pair{0.0, 0.4}, {1.0, 3.0}, {-2.0, 2.5}, {5.0, 4.9}}) {
        SCOPED_TRACE(from);
        const KyGeEllipArc3d arc(kUpright, 2, 5, from, to);
        const auto nurb = nurbOf(arc);
        EXPECT_THAT(nurb->pointAt(nurb->interval().lowerBound()), IsNear(arc.pointAt(from)));
        EXPECT_THAT(nurb->pointAt(nurb->interval().upperBound()), IsNear(arc.pointAt(to)));

        KyGeInterval sampled = KyGeInterval::empty();
        double turned = 0;
        for (int step = 1; step <= 2000; ++step) {
            const KyGePoint3d before = nurb->pointAt(within(nurb->interval(), (step - 1) / 2000.0));
            const KyGePoint3d point = nurb->pointAt(within(nurb->interval(), step / 2000.0));
            ASSERT_THAT(point, IsNear(arc.pointAt(arc.parameterOf(point))));
            // The remainder brings each difference into half a turn either way, so passing the
            // jump in parameterOf does no harm. Their sum equals the sweep only if the curve runs
            // the right way and covers it once.
            turned += std::remainder(arc.parameterOf(point) - arc.parameterOf(before), 2 * pi);
            sampled.include(before.offset().dot(axis));
            sampled.include(point.offset().dot(axis));
        }
        EXPECT_NEAR(turned, arc.interval().length(), 1e-9);
        // Sampling can miss the true extreme between two steps, hence the wider tolerance.
        EXPECT_NEAR(arc.extentAlong({}, axis).lowerBound(), sampled.lowerBound(), 1e-4);
        EXPECT_NEAR(arc.extentAlong({}, axis).upperBound(), sampled.upperBound(), 1e-4);
        EXPECT_EQ(nurbOf(arc, true), nullptr);
    }
}

// The repeated vertex makes a segment without length that still takes up the parameters 1 to 2, so
// 2.5 is halfway along the last segment.
TEST(Curves, StraightCurvesConvertWithTheirParameters) {
    const KyGePolyline3d polyline({{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 4, 6}});
    const KyGeLineSeg3d segment({1, 2, 3}, {-1, 0, 9});
    EXPECT_THAT(polyline.pointAt(2.5), IsAt(2, 2, 3));
    for (const KyGeCurve3d* curve :
         std::initializer_list<const KyGeCurve3d*>{&polyline, &segment}) {
        for (const double fraction : {0.0, 0.2, 0.5, 0.9, 1.0}) {
            const double t = within(curve->interval(), fraction);
            EXPECT_THAT(nurbOf(*curve, true)->pointAt(t), IsNear(curve->pointAt(t)));
        }
    }
}

TEST(Curves, UnclampedSplineIsDefinedBetweenItsInnerKnots) {
    const KyGeNurbCurve3d curve(3, knots({0, 1, 2, 3, 4, 5, 6, 7, 8}),
                                {{0, 0, 0}, {6, 0, 0}, {6, 6, 0}, {0, 6, 6}, {0, 0, 12}});
    // Five points of degree 3 need nine knots, and the curve lives from knot number 3 to knot
    // number 5, counted from 0.
    EXPECT_THAT(curve.interval(), Spans(3, 5));
    // At a knot, a uniform cubic weighs three control points 1 : 4 : 1.
    EXPECT_THAT(curve.pointAt(3), IsAt(5, 1, 0));
    // For x this is (6 + 4 * 6 + 0) / 6 = 5, for z (0 + 0 + 6) / 6 = 1.
    EXPECT_THAT(curve.pointAt(4), IsAt(5, 5, 1));
    EXPECT_THAT(curve.pointAt(5), IsAt(1, 5, 6));
    // Parameters beyond the interval stop at its end instead of extrapolating.
    EXPECT_THAT(curve.pointAt(99), IsAt(1, 5, 6));
}

TEST(Curves, KnotsWithinTheToleranceAreOne) {
    KyArray<double> distinct{9.0};
    KyArray<int> multiplicities{9};
    knots({0, 0, 0, 0.5, 0.5 + 1e-12, 1, 1, 1}).getDistinctKnots(distinct, &multiplicities);
    EXPECT_THAT(distinct, ElementsAre(0, 0.5, 1));
    EXPECT_THAT(multiplicities, ElementsAre(3, 2, 3));
}

// Each case has one thing wrong. With degree 2, five knots fit two points, but such a curve needs
// three points. The knots 0, 1, 1, 2 are right in number yet leave an empty interval from 1 to 1.
// A default curve may be constructed and fails only when evaluated.
TEST(Curves, NumbersThatDescribeNoCurveOrSurfaceAreRefused) {
    const KyArray<KyGePoint3d> two{{0, 0, 0}, {1, 0, 0}};
    const std::function<void()> cases[] = {
        [] {
            KyGeFrame({}, {0, 0, 1}, {0, 0, -2});
        },
        [] {
            KyGeFrame({}, {0, 0, INFINITY}, {1, 0, 0});
        },
        [] { KyGeInfiniteLine3d({}, {}); },
        [] {
            KyGePolyline3d({{1, 2, 3}});
        },
        [] { KyGeEllipArc3d(kUpright, 1, 0); },
        [] { KyGeEllipArc3d(kUpright, 1, 1, 0, NAN); },
        [] {
            knots({0, 1, 0.5});
        },
        [] { KyGeKnotVector(-1e-9); },
        [] {
            KyGeKnotVector(KyArray<double>{0, 1}, NAN);
        },
        [] { KyGeNurbCurve3d().pointAt(0); },
        [&] {
            KyGeNurbCurve3d(0, knots({0, 1, 2}), two);
        },
        [&] {
            KyGeNurbCurve3d(2, knots({0, 0, 1, 1, 1}), two);
        },
        [&] {
            KyGeNurbCurve3d(1, knots({0, 0, 1, 2, 2}), two);
        },
        [&] {
            KyGeNurbCurve3d(1, knots({0, 1, 1, 2}), two);
        },
        [&] {
            KyGeNurbCurve3d(1, knots({0, 0, 1, 1}), two, {1.0});
        },
        [&] {
            KyGeNurbCurve3d(1, knots({0, 0, 1, 1}), two, {1.0, 0.0});
        },
        [&] {
            KyGeNurbCurve3d(1, knots({0, 0, 1, 1}), {{0, NAN, 0}, {1, 0, 0}});
        },
        [&] {
            KyGeNurbSurface(1, 1, knots({0, 0, 1, 1}), knots({0, 0, 1, 1}),
                            {{}, {1, 0, 0}, {0, 1, 0}, {1, 1, -INFINITY}}, {1.0, 1.0, 1.0, 1.0});
        },
    };
    // The printed difference is the index of the failing case.
    for (const auto& attempt : cases)
        EXPECT_THAT(attempt, FailsWith(KyResult::InvalidInput)) << &attempt - cases;
}

} // namespace
