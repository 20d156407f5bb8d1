/*
 * Tests how planes and cylinders convert to NURBS surfaces and when a surface counts as closed.
 * Converted surfaces are compared with their originals in points and normals, on a tilted frame so
 * that mixed-up axes would show.
 */
#include "host/ge/cylinder.h"
#include "host/ge/external_bounded_surface.h"
#include "host/ge/matchers.h"
#include "host/ge/nurb_surface.h"
#include "host/ge/plane.h"

namespace {

const KyGeFrame kTilted({1, 2, 3}, {1, -1, 2}, {0, 1, 1});
constexpr KyGeTol kTol = KyGeContext::gTol;

// Null means that there is no conversion; otherwise the caller owns the surface.
std::unique_ptr<KyGeNurbSurface> nurbOf(const KyGeSurface& surface, bool keepParameters = false) {
    return std::unique_ptr<KyGeNurbSurface>(
        KyGeNurbSurface::convertFrom(surface, kTol, keepParameters));
}

TEST(Surfaces, PlaneConvertsWithItsParametersAndItsSide) {
    const KyGePlaneSurface plane(kTilted, {{-1, 2}, {5, 9}});
    // The wrapper must convert like the plane within it, parameters included.
    const auto nurb = nurbOf(KyGeExternalBoundedSurface(plane), true);
    EXPECT_THAT(nurb->envelope().u, Spans(-1, 2));
    EXPECT_THAT(nurb->envelope().v, Spans(5, 9));
    EXPECT_THAT(nurb->pointAt(0.5, 8), IsNear(plane.pointAt(0.5, 8)));
    EXPECT_THAT(nurb->normalAt(0.5, 8), IsNear(kTilted.zAxis()));
    EXPECT_FALSE(nurb->isClosedInU(kTol) || nurb->isClosedInV(kTol));
}

TEST(Surfaces, CylinderConvertsExactlyWithItsNormalOutwards) {
    for (const KyGeInterval angles : {KyGeInterval(0, KyGe::kFullTurn), KyGeInterval(-1, 1.5)}) {
        const KyGeCylinderSurface cylinder(kTilted, 3, {-2, 4}, angles);
        const auto nurb = nurbOf(cylinder);
        for (int step = 0; step <= 20; ++step) {
            const double u = within(nurb->envelope().u, step / 20.0);
            const double v = within(nurb->envelope().v, step / 20.0);
            const KyGePoint3d local = kTilted.coordinatesOf(nurb->pointAt(u, v));
            // Inside the range u is not the angle, so the angle is measured from the point itself.
            // The height v does carry over unchanged.
            const double angle = std::atan2(local.y, local.x);
            EXPECT_THAT(nurb->pointAt(u, v), IsNear(cylinder.pointAt(angle, v)));
            EXPECT_THAT(nurb->normalAt(u, v), IsNear(cylinder.normalAt(angle, v)));
        }
        // At the end of the range, u and the angle agree again.
        const double last = angles.upperBound();
        EXPECT_THAT(nurb->pointAt(last, 4), IsNear(cylinder.pointAt(last, 4)));

        // Of the two ranges only the full turn starts at 0.
        const bool whole = angles.lowerBound() == 0;
        EXPECT_EQ(cylinder.isClosedInU(kTol), whole);
        EXPECT_EQ(nurb->isClosedInU(kTol), whole);
        EXPECT_FALSE(nurb->isClosedInV(kTol));
        // For the same reason a conversion that must keep the parameters is refused.
        EXPECT_EQ(nurbOf(KyGeExternalBoundedSurface(cylinder), true), nullptr);
    }
}

// A plane without a box, a box without height and a cylinder of unlimited height all lack a finite
// patch to convert.
TEST(Surfaces, WithoutAFiniteBoxThereIsNoNurb) {
    EXPECT_EQ(nurbOf(KyGePlaneSurface(kTilted)), nullptr);
    EXPECT_EQ(nurbOf(KyGePlaneSurface(kTilted, {{0, 1}, {2, 2}})), nullptr);
    EXPECT_EQ(nurbOf(KyGeCylinderSurface(kTilted, 1)), nullptr);
}

TEST(Surfaces, UnclampedSurfaceIsClosedOnlyIfEveryRowWrapsRound) {
    // Each row repeats its first two points at its end, as many as the degree, which closes a
    // uniform spline that is not clamped. The `gap` shifts the last point of the middle row alone,
    // so a check of the outer rows would miss it.
    const auto tube = [](double gap) {
        KyArray<KyGePoint3d> points;
        for (const double z : {0, 1, 2}) {
            const double lastY = z == 1 ? 1 + gap : 1;
            for (const KyGePoint3d point :
                 {KyGePoint3d{1, 0, z}, {0, 1, z}, {-1, -1, z}, {1, 0, z}, {0, lastY, z}})
                points.push_back(point);
        }
        return KyGeNurbSurface(2, 2, KyGeKnotVector(KyArray<double>{0, 0, 0, 1, 1, 1}),
                               KyGeKnotVector(KyArray<double>{0, 1, 2, 3, 4, 5, 6, 7}), points);
    };
    EXPECT_TRUE(tube(0).isClosedInV(kTol));
    // The other direction runs from z = 0 to z = 2 and has no reason to close.
    EXPECT_FALSE(tube(0).isClosedInU(kTol));
    EXPECT_FALSE(tube(1e-6).isClosedInV(kTol));
}

} // namespace
