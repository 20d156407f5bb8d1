/*
 * Builds closed solids through a KyIBrepBuilder: edges first, then faces whose loops name those
 * edges by id. The straight-sided solids go through addExtrusion, while the two round ones list
 * their edges and faces by hand. Each loop keeps the inside of its face on the left as seen from
 * the tip of the surface's normal, whether or not the face is flagged as reversed. An edge is
 * added once and used by two coedges, whose senses are opposite once the flags of their faces are
 * counted in.
 */
#include "solids.h"

#include <algorithm>
#include <vector>

#include "host/ge/cylinder.h"
#include "host/ge/envelope.h"
#include "host/ge/line.h"
#include "host/ge/nurb_curve.h"
#include "host/ge/nurb_surface.h"
#include "host/ge/plane.h"
#include "host/ge/polyline.h"

namespace solids {
namespace {

using Outline = std::vector<KyGePoint3d>;

// One use of an edge by a loop; `reversed` means that the loop runs against the direction of the
// edge's curve.
struct Coedge {
    BrepId edge;
    bool reversed;
};
using Loop = std::vector<Coedge>;

void addLoop(KyIBrepBuilder& builder, BrepId face, const Loop& coedges) {
    const BrepId loop = builder.addLoop(face);
    for (const auto [edge, reversed] : coedges)
        builder.addCoedge(loop, edge, reversed);
}

// Turning a loop round takes both steps, a new order and flipped senses, or its coedges would no
// longer meet end to start.
Loop backwards(Loop loop) {
    std::ranges::reverse(loop);
    for (Coedge& coedge : loop)
        coedge.reversed = !coedge.reversed;
    return loop;
}

// The first two points must differ, as they give the x axis. The box has no margin and holds just
// the projected points: for {from, to, to + up} that is already the whole wall, so the fourth
// corner can be left out.
KyGePlaneSurface planeUnder(const Outline& points, const KyGeVector3d& normal) {
    KyGePlaneSurface plane(KyGeFrame(points[0], normal, points[1] - points[0]));
    KyGeEnvelopUtils::SurfaceEnvelopeHelper envelope(&plane);
    for (const KyGePoint3d& point : points)
        envelope.addPoint(point);
    envelope.resetEnvelope(plane, 0);
    return plane;
}

// What an arc sweeps on its way `up`.
KyGeNurbSurface swept(const KyGeEllipArc3d& arc, const KyGeVector3d& up) {
    const std::unique_ptr<KyGeNurbCurve3d> profile(
        KyGeNurbCurve3d::convertFrom(arc, KyGeContext::gTol, false));
    KyArray<KyGePoint3d> points;
    KyArray<double> weights;
    // Each control point of the arc is followed at once by its raised twin, because the second
    // direction has two points per row. The resize appends two copies of the arc's weight, which
    // keeps the sweep exact.
    for (unsigned i = 0; i < profile->weights().size(); ++i) {
        points.push_back(profile->controlPoints()[i]);
        points.push_back(profile->controlPoints()[i] + up);
        weights.resize(points.size(), profile->weights()[i]);
    }
    // Degree 2 along the arc, degree 1 along `up`, where the parameter runs from 0 to 1 over the
    // whole height.
    return {2, 1, profile->knots(), KyGeKnotVector(KyArray<double>{0, 0, 1, 1}), points, weights};
}

// The first outline runs counter-clockwise seen from above, the others are holes and do not.
void addExtrusion(KyIBrepBuilder& builder, const std::vector<Outline>& outlines, double height) {
    const KyGeVector3d up{0, 0, height};
    const BrepId shell = builder.addShell(builder.addComplex());
    const auto addSegment = [&](const KyGePoint3d& from, const KyGePoint3d& to) {
        const KyGeLineSeg3d segment(from, to);
        return builder.addEdge(&segment);
    };

    std::vector<Loop> floor, roof;
    for (const Outline& outline : outlines) {
        std::vector<BrepId> posts;
        for (const KyGePoint3d& point : outline)
            posts.push_back(addSegment(point, point + up));

        floor.emplace_back();
        roof.emplace_back();
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const std::size_t next = (i + 1) % outline.size();
            const KyGePoint3d& from = outline[i];
            const KyGePoint3d& to = outline[next];
            const BrepId low = addSegment(from, to);
            const BrepId high = addSegment(from + up, to + up);
            floor.back().push_back({low, false});
            roof.back().push_back({high, false});

            // Odd walls get a flipped normal, a set flag and a turned loop. The three belong
            // together: the face still looks outwards, and changing one alone would break the
            // solid.
            const bool reversed = i % 2 == 1;
            // This leaves the material for either kind of outline. An edge along +x on a
            // counter-clockwise box gives (1,0,0) x (0,0,h) = (0,-h,0), away from the box; a hole
            // runs the other way and gets a normal into the hole.
            const KyGeVector3d outwards = (to - from).cross(up);
            const auto wall = planeUnder({from, to, to + up}, reversed ? -outwards : outwards);
            // Along the floor, up the next post, back along the roof and down the own post. The
            // posts were all added beforehand, so the last wall can close on posts[0].
            const Loop loop{{low, false}, {posts[next], false}, {high, true}, {posts[i], true}};
            addLoop(builder, builder.addFace(&wall, reversed, shell),
                    reversed ? backwards(loop) : loop);
        }
    }

    // The outer outline alone sizes both caps, since the holes lie within it. It is lifted after
    // the first pass to serve the roof.
    Outline rim = outlines.front();
    for (const bool isFloor : {true, false}) {
        // Both planes look up, so the floor needs only the flag to face down and its loops stay as
        // they are.
        const KyGePlaneSurface cap = planeUnder(rim, up);
        const BrepId face = builder.addFace(&cap, isFloor, shell);
        for (const Loop& loop : isFloor ? floor : roof)
            addLoop(builder, face, loop);
        for (KyGePoint3d& point : rim)
            point = point + up;
    }
}

} // namespace

void addUnitCube(KyIBrepBuilder& builder, const KyGePoint3d& corner) {
    const auto [x, y, z] = corner;
    addExtrusion(builder, {{{x, y, z}, {x + 1, y, z}, {x + 1, y + 1, z}, {x, y + 1, z}}}, 1);
}

void addBoxWithHole(KyIBrepBuilder& builder) {
    const Outline box{{1, 1, 1}, {5, 1, 1}, {5, 4, 1}, {1, 4, 1}};
    const Outline hole{{2, 2, 1}, {2, 3, 1}, {4, 3, 1}, {4, 2, 1}};
    addExtrusion(builder, {box, hole}, 2);
}

void addCylinder(KyIBrepBuilder& builder) {
    const KyGeFrame low({0, 0, 1}, {0, 0, 1}, {1, 0, 0});
    const KyGeFrame high({0, 0, 3}, {0, 0, 1}, {1, 0, 0});
    const KyGeEllipArc3d lowCircle(low, 1, 1);
    const KyGeEllipArc3d highCircle(high, 1, 1);
    // The seam begins and ends where the two circles have their angle 0. The mantle's loop walks
    // it up and then down, which closes the loop around a face that meets itself.
    const KyGePolyline3d seamLine({{1, 0, 1}, {1, 0, 2}, {1, 0, 3}});
    const BrepId bottom = builder.addEdge(&lowCircle);
    const BrepId top = builder.addEdge(&highCircle);
    const BrepId seam = builder.addEdge(&seamLine);

    const KyGeCylinderSurface mantle(low, 1, {0, 2});
    const KyGePlaneSurface floor(low, {{-1, 1}, {-1, 1}});
    const KyGePlaneSurface roof(high, {{-1, 1}, {-1, 1}});
    const BrepId shell = builder.addShell(builder.addComplex());
    addLoop(builder, builder.addFace(&mantle, false, shell),
            {{bottom, false}, {seam, false}, {top, true}, {seam, true}});
    addLoop(builder, builder.addFace(&floor, true, shell), {{bottom, false}});
    addLoop(builder, builder.addFace(&roof, false, shell), {{top, false}});
}

void addGroovedHalfCylinder(KyIBrepBuilder& builder, const KyGeFrame& frame) {
    constexpr double kHalfTurn = KyGe::kFullTurn / 2;
    const KyGeVector3d up = frame.zAxis() * 2;
    const KyGeFrame top(frame.origin() + up, frame.zAxis(), frame.xAxis());
    const auto add = [&](const KyGeCurve3d& curve) { return builder.addEdge(&curve); };
    // Runs round the section counter-clockwise: over the ellipse to x = -3, in to -1, back over
    // the groove to 1, out to 3. The groove's arc is itself counter-clockwise and is therefore
    // used reversed.
    const auto addOutline = [&](const KyGeFrame& at) {
        return Loop{{add(KyGeEllipArc3d(at, 3, 2, 0, kHalfTurn)), false},
                    {add(KyGeLineSeg3d(at.pointAt(-3, 0), at.pointAt(-1, 0))), false},
                    {add(KyGeEllipArc3d(at, 1, 1, 0, kHalfTurn)), true},
                    {add(KyGeLineSeg3d(at.pointAt(1, 0), at.pointAt(3, 0))), false}};
    };
    const Loop floor = addOutline(frame), roof = addOutline(top);
    std::vector<BrepId> posts;
    // In the order of the outline's corners, so that posts[i] stands where edge i starts and
    // posts[(i + 1) % 4] where it ends.
    for (const double x : {3, -3, -1, 1})
        posts.push_back(add(KyGeLineSeg3d(frame.pointAt(x, 0), top.pointAt(x, 0))));

    const BrepId shell = builder.addShell(builder.addComplex());
    const auto addWall = [&](std::size_t i, const KyGeSurface& surface, bool reversed) {
        const Loop loop{floor[i],
                        {posts[(i + 1) % 4], false},
                        {roof[i].edge, !roof[i].reversed},
                        {posts[i], true}};
        addLoop(builder, builder.addFace(&surface, reversed, shell),
                reversed ? backwards(loop) : loop);
    };
    // With -y as normal and x as x axis, the plane's y axis points up, so its second range is the
    // height. One box from -3 to 3 serves the strips on both sides of the groove.
    const KyGePlaneSurface cut(KyGeFrame(frame.origin(), -frame.yAxis(), frame.xAxis()),
                               {{-3, 3}, {0, 2}});
    addWall(0, swept(KyGeEllipArc3d(frame, 3, 2, 0, kHalfTurn), up), false);
    addWall(1, cut, false);
    addWall(2, KyGeCylinderSurface(frame, 1, {0, 2}, {0, kHalfTurn}), true);
    addWall(3, cut, false);

    const KyGePlaneSurface low(frame, {{-3, 3}, {0, 2}}), high(top, {{-3, 3}, {0, 2}});
    addLoop(builder, builder.addFace(&low, true, shell), floor);
    addLoop(builder, builder.addFace(&high, false, shell), roof);
}

// Needs at least three sides to enclose anything. The corners lie on a circle of radius 100,
// counter-clockwise as addExtrusion expects of its first outline.
void addPrism(KyIBrepBuilder& builder, unsigned sides) {
    Outline outline;
    for (unsigned i = 0; i < sides; ++i) {
        const double angle = KyGe::kFullTurn * i / sides;
        outline.push_back({100 * std::cos(angle), 100 * std::sin(angle), 0});
    }
    addExtrusion(builder, {outline}, 1);
}

} // namespace solids
