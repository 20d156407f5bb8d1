/*
 * Checks that a brep held as IFC records can be walked as a topology, from complexes and shells
 * down to coedges, edges and vertices. The fixture builds a small two-faced triangle from text
 * records, some of them replaced on request, reads it with initContainer and hands out handles by
 * instance number. The tests compare whole rings by those numbers, ask for senses and geometry,
 * break or edit records, and read back solids that the builder wrote. Walking needs a file that
 * has been read, and topology is looked up in the model as it stands, while curves and surfaces
 * stay as they were when read.
 */
#include <set>
#include <stdexcept>
#include <vector>

#include "host/brepbuilder/solids.h"
#include "host/ge/matchers.h"
#include "shellwright/adaptor/br_coedge.h"
#include "shellwright/adaptor/br_file.h"
#include "shellwright/adaptor/br_loop.h"
#include "shellwright/builder/shellwright.h"
#include "shellwright/hosted_test.h"
#include "shellwright/triangle.h"
#include "support/failing_allocations.h"
#include "support/fails_with.h"

namespace KyIfc {
namespace {

using IfcBrContainer::TopologyType;
using testing::ElementsAre;

KyIfcAdvancedBrep* brepOf(const KyDAI::ModelPtr& model) {
    return compoundOf<KyIfcAdvancedBrep>(entityOf(model, 28));
}

// The instance numbers of what a ring holds. A ring that does not close shows as a long list.
template <class Compound, class Ring>
std::vector<std::int64_t> numbersOf(const Ring& ring) {
    std::vector<std::int64_t> numbers;
    // The bound of 20 keeps a ring that never reaches its end from hanging the test; the rings
    // compared here have at most three members, so it cuts off no right answer.
    for (auto handle = ring.begin(); handle != ring.end() && numbers.size() < 20; ++handle) {
        // Casting to a reference throws std::bad_cast when the ring holds another kind of object,
        // so the Compound named by the caller is checked too. Loops are asked for as
        // KyIfcFaceBound, because a loop stands for the bound (17 or 22) and not for the edge loop
        // inside it.
        const auto& object = dynamic_cast<const KyIfcBrBase<Compound>&>((*handle).implementation());
        numbers.push_back(object.getParent()->id().number());
    }
    return numbers;
}

// Holds one model and the file read from it. The finders dereference both, so a test has to call
// open, or fill the two members itself, before it uses them.
class Adaptor : public HostedTest {
protected:
    // The triangle, with some of its records replaced.
    KyBrBrep open(const Records& changes = {}) {
        // The old file was made from a brep of the old model, so it goes before that model is
        // replaced.
        file.reset();
        model = modelOf(changes, kTriangle);
        // Constructing and reading are separate steps. When initContainer throws, file and model
        // both stay in the fixture, and a test can mend the record and read again.
        file.emplace(brepOf(model));
        file->initContainer();
        return *file;
    }

    // The cast gives null when there is no such entity or it is of another kind, and the result is
    // then a null handle rather than an exception. That is how edge(25), which asks for a face as
    // an edge, can be tested with isNull.
    template <class Handle>
    Handle find(int number, TopologyType kind) const {
        const KyIBrEntity* entity = file->getBrEntity(model->findInstance(number), kind);
        return Handle(dynamic_cast<const typename Handle::Interface*>(entity));
    }
    KyBrFace face(int number) const { return find<KyBrFace>(number, TopologyType::Face); }
    KyBrLoop loop(int number) const { return find<KyBrLoop>(number, TopologyType::Loop); }
    KyBrCoedge coedge(int number) const { return find<KyBrCoedge>(number, TopologyType::Coedge); }
    KyBrEdge edge(int number) const { return find<KyBrEdge>(number, TopologyType::Edge); }

    // A fatal assertion in a helper leaves only the helper: the calling test is marked as failed
    // but runs on.
    void put(int number, KyIfcAttribute attribute, const KyRxValue& value) const {
        ASSERT_TRUE(entityOf(model, number)->putAttr(attribute, value));
    }
    KyDAIObjectId id(int number) const { return model->findInstance(number); }

    // Declared before the file, so that it is destroyed after it.
    KyDAI::ModelPtr model;
    std::optional<KyIfcBrFile> file;
};

TEST_F(Adaptor, RingsComeInTheirOrder) {
    const KyBrBrep brep = open();
    EXPECT_THAT(numbersOf<KyIfcAdvancedBrep>(brep.complexes()), ElementsAre(28));
    EXPECT_THAT(numbersOf<KyIfcClosedShell>((*brep.complexes().begin()).shells()), ElementsAre(27));
    EXPECT_THAT(numbersOf<KyIfcAdvancedFace>(brep.faces()), ElementsAre(25, 26));
    // Both faces use all three edges, so six coedges lead to these edges, yet each edge comes
    // once.
    EXPECT_THAT(numbersOf<KyIfcEdgeCurve>(brep.edges()), ElementsAre(10, 11, 12));
    EXPECT_THAT(numbersOf<KyIfcAdvancedFace>(face(26).shell().faces()), ElementsAre(25, 26));
    EXPECT_THAT(numbersOf<KyIfcFaceBound>(face(26).loops()), ElementsAre(22));
    // The order is that of the list in record 16, which starts with 14 and not with the lowest
    // number.
    EXPECT_THAT(numbersOf<KyIfcOrientedEdge>(loop(17).coedges()), ElementsAre(14, 15, 13));
    EXPECT_THAT(numbersOf<KyIfcOrientedEdge>(loop(22).coedges()), ElementsAre(20, 19, 18));
    EXPECT_THAT(numbersOf<KyIfcVertexPoint>(loop(17).vertices()), ElementsAre(5, 6, 4));
    EXPECT_THAT(numbersOf<KyIfcVertexPoint>(loop(22).vertices()), ElementsAre(4, 5, 6));
    EXPECT_THAT(numbersOf<KyIfcOrientedEdge>(edge(11).coedges()), ElementsAre(14, 19));
}

TEST_F(Adaptor, SuccessorGoesOnFromCurrentOrElseFromStart) {
    open();
    // Calls next with the number 0 standing for a null pointer. The second argument of next is
    // both input and output: it holds the current coedge on entry and its successor on return,
    // which is why the const handle has to be cast.
    const auto after = [&](const auto& owner, int start, int current) {
        auto* position =
            current ? const_cast<KyIBrCoedge*>(&coedge(current).implementation()) : nullptr;
        owner.implementation().next(start ? &coedge(start).implementation() : nullptr, position);
        return KyBrCoedge(position);
    };
    EXPECT_EQ(after(loop(17), 14, 0), coedge(15));
    EXPECT_EQ(after(loop(17), 14, 15), coedge(13));
    // 13 is the last of 14, 15, 13, so its successor is the first again. The ring closes through
    // next itself.
    EXPECT_EQ(after(loop(17), 0, 13), coedge(14));
    EXPECT_EQ(after(loop(17), 19, 0), coedge(14)); // Not of this loop.
    // On a coedge, next goes round the edge instead of the loop: edge 10 is used by 13 and 18,
    // which therefore follow each other.
    EXPECT_EQ(after(coedge(13), 13, 0), coedge(18));
    EXPECT_EQ(after(coedge(13), 18, 0), coedge(13));

    // A coedge that implements the interface but is not of the adaptor's own class. Unlike coedge
    // 19 above, which is merely in another loop and lets the walk begin at the front, it is
    // refused with an exception.
    struct Stranger : KyIBrCoedge {
        KyIBrFile* file() const override { return nullptr; }
        KyIBrEdge* edge() const override { return nullptr; }
        KyIBrLoop* loop() const override { return nullptr; }
        void next(const KyIBrCoedge*, KyIBrCoedge*&) const override {}
    } stranger;
    KyIBrCoedge* current = nullptr;
    const KyIBrLoop& front = loop(17).implementation();
    EXPECT_THAT([&] { front.next(&stranger, current); }, FailsWith(KyResult::ObjectMissing));
    EXPECT_THAT([&] { front.agreesWith(nullptr); }, FailsWith(KyResult::ObjectMissing));
}

TEST_F(Adaptor, NeighboursSensesAndGeometry) {
    const KyBrBrep brep = open();
    EXPECT_EQ(coedge(19).loop().face(), face(26));
    EXPECT_EQ(coedge(19).edge(), edge(11));
    EXPECT_EQ(face(25).shell().complex(), *brep.complexes().begin());
    EXPECT_EQ(face(25).implementation().file(), &*file);
    EXPECT_TRUE(edge(25).isNull());
    // The second model has an instance 25 as well, but an entity is found by the identity of the
    // instance and not by its number.
    EXPECT_FALSE(file->getBrEntity(modelOf(kTriangle)->findInstance(25), TopologyType::Face));

    EXPECT_TRUE(face(25).agreesWithSurface() && !face(26).agreesWithSurface());
    EXPECT_TRUE(edge(11).agreesWithCurve() && !edge(12).agreesWithCurve());
    // Edge 12 is stored from vertex 4 to vertex 6, while loop 17 passes from 6 to 4 on coedge 15,
    // so the two disagree.
    EXPECT_TRUE(loop(17).agreesWith(coedge(13)) && !loop(17).agreesWith(coedge(15)));
    EXPECT_TRUE(loop(22).agreesWith(coedge(20)) && !loop(22).agreesWith(coedge(18)));

    EXPECT_THAT(edge(11).startVertex().point(), IsAt(4, 1, 0));
    EXPECT_THAT(edge(11).endVertex().point(), IsAt(1, 3, 0));
    KyGeNurbCurve3d curve;
    EXPECT_EQ(edge(11).implementation().curveType(), KyGe::EntityId::Polyline);
    ASSERT_TRUE(edge(11).implementation().curveAsNurb(curve));
    // Halfway between (4, 1, 0) and (1, 3, 0): x is (4 + 1) / 2 = 2.5 and y is (1 + 3) / 2 = 2.
    EXPECT_THAT(curve.pointAt(0.5), IsAt(2.5, 2, 0));

    // Calls that the adaptor does not support throw a logic_error instead of returning an answer
    // that a caller could mistake for a result.
    KyIBrShell* shell = nullptr;
    EXPECT_THAT([&] { file->next(nullptr, shell); },
                testing::ThrowsMessage<std::logic_error>(
                    testing::StrEq("The method or operation is not implemented.")));
    EXPECT_THROW(loop(17).implementation().isHole(), std::logic_error);
}

// A plane has no bounds of its own, so its NURBS form takes them from the outline of the face,
// widened by 0.01 on each side: the far limits 4 and 3 become 4.01 and 3.01. In the last case the
// edges lie on unbounded lines, so only the vertices can give the box.
TEST_F(Adaptor, PlaneGetsTheBoxOfItsFace) {
    const Records cases[] = {
        {},
        {{26, "IFCADVANCEDFACE((#17),#24,.F.)"}}, // A bound that is known already.
        {{21, "IFCEDGELOOP((#13,#14,#15))"}},     // Oriented edges that are.
        {{7, "IFCLINE(#1,#30)"},
         {8, "IFCLINE(#2,#30)"},
         {9, "IFCLINE(#3,#30)"},
         {30, "IFCVECTOR(#31,1.)"},
         {31, "IFCDIRECTION((4.,1.,0.))"}},
    };
    for (const Records& changes : cases) {
        for (const KyBrFace side : open(changes).faces()) {
            KyGeNurbSurface nurb;
            ASSERT_TRUE(side.implementation().surfaceAsNurb(nurb));
            EXPECT_THAT(nurb.envelope().u, Spans(-0.01, 4.01));
            EXPECT_THAT(nurb.envelope().v, Spans(-0.01, 3.01));
        }
    }
    // Relies on the last case still being open: there edge 10 lies on an IFCLINE, which has no
    // finite piece to turn into a NURBS curve.
    KyGeNurbCurve3d curve;
    EXPECT_FALSE(edge(10).implementation().curveAsNurb(curve));
}

// A successor is looked up from the coedge alone, so a member listed twice would have two possible
// successors. Leaving repeats out makes 13, 14, 14, 15, 13 the ring 13, 14, 15, which closes.
TEST_F(Adaptor, ListThatRepeatsAMemberIsWalkedOnce) {
    open({{16, "IFCEDGELOOP((#13,#14,#14,#15,#13))"}});
    EXPECT_THAT(numbersOf<KyIfcOrientedEdge>(loop(17).coedges()), ElementsAre(13, 14, 15));
    EXPECT_THAT(numbersOf<KyIfcVertexPoint>(loop(17).vertices()), ElementsAre(4, 5, 6));
}

TEST_F(Adaptor, WrittenCylinderIsWalkedBackAsItWasBuilt) {
    KyShellwright builder(BrepType::Solid, nullptr);
    solids::addCylinder(builder);
    KyIfcBrFile cylinder(KyIfcAdvancedBrep::cast(builder.finish().get()).get());
    cylinder.initContainer();

    std::vector<int> vertexCounts;
    for (const KyBrFace side : KyBrBrep(cylinder).faces()) {
        const auto surface = side.surface();
        const double u = within(surface->envelope().u, 0.4), v = within(surface->envelope().v, 0.4);
        // The cylinder is convex, so at any point of its skin the way from an inner point leads
        // outwards. The surface normal has to point along it exactly when the face agrees with its
        // surface.
        const KyGeVector3d fromCenter = surface->pointAt(u, v) - KyGePoint3d{0, 0, 2};
        EXPECT_EQ(surface->normalAt(u, v).dot(fromCenter) > 0, side.agreesWithSurface());

        const KyBrLoop outline = *side.loops().begin();
        vertexCounts.push_back(
            static_cast<int>(numbersOf<KyIfcVertexPoint>(outline.vertices()).size()));
    }
    EXPECT_THAT(vertexCounts, ElementsAre(2, 1, 1)); // The seam meets both its vertices twice.

    for (const KyBrEdge each : KyBrBrep(cylinder).edges()) {
        std::vector<bool> senses;
        for (const KyBrCoedge use : each.coedges())
            senses.push_back(use.loop().agreesWith(use));
        // In a closed solid an edge is used twice, once in each direction. This holds for the seam
        // as well, whose two uses are in one and the same loop.
        EXPECT_THAT(senses, testing::UnorderedElementsAre(true, false));
        EXPECT_THAT(each.curve()->pointAt(0), IsNear(each.startVertex().point()));
    }
}

TEST_F(Adaptor, TiltedSolidAtMapCoordinatesKeepsItsVerticesAndItsOutside) {
    // The axes given are neither of unit length, since (1, 2, -2) has length 3, nor perpendicular,
    // since their dot product is 2 - 6 = -4. The frame is also used to map points back below, so
    // the test does not depend on how it straightens them.
    const KyGeFrame frame({691'234.5, 5'336'789.1, 520.3}, {1, 2, -2}, {0, 1, 3});
    KyShellwright builder(BrepType::Solid, nullptr);
    solids::addGroovedHalfCylinder(builder, frame);
    KyIfcBrFile solid(KyIfcAdvancedBrep::cast(builder.finish().get()).get());
    solid.initContainer();

    // The solid in its own frame: the half with y > 0 of an elliptic cylinder with semi-axes 3 and
    // 2 and height 2, less a round groove of radius 1 along its axis.
    const auto isInside = [&](const KyGePoint3d& point) {
        const auto [x, y, z] = frame.coordinatesOf(point);
        return y > 0 && z > 0 && z < 2 && std::hypot(x, y) > 1 && std::hypot(x / 3, y / 2) < 1;
    };
    std::set<KyBrVertex> vertices;
    for (const KyBrFace side : KyBrBrep(solid).faces()) {
        const auto surface = side.surface();
        const double u = within(surface->envelope().u, 0.2), v = within(surface->envelope().v, 0.4);
        // The normal turned to point out of the solid. A step of 1e-7 along it has to leave the
        // solid and a step back has to enter it; near 5.3e6 doubles lie about 1e-9 apart, so the
        // step is still well resolved.
        const KyGeVector3d out = surface->normalAt(u, v) * (side.agreesWithSurface() ? 1 : -1);
        EXPECT_FALSE(isInside(surface->pointAt(u, v) + out * 1e-7));
        EXPECT_TRUE(isInside(surface->pointAt(u, v) + out * -1e-7));
        for (const KyBrVertex vertex : (*side.loops().begin()).vertices())
            vertices.insert(vertex);
    }
    // Each end has four corners, at x = -3, -1, 1 and 3 with y = 0. The set comes to 2 * 4 = 8
    // only if a vertex reached from several faces compares equal.
    EXPECT_EQ(vertices.size(), 8u);
}

TEST_F(Adaptor, ObjectOfAnotherFileHasNoNeighbours) {
    open();
    // The same oriented edge finds edge 10 two lines on, once a file is given with it; neighbours
    // are looked up through the file.
    KyIfcBrCoedge stray(compoundOf<KyIfcOrientedEdge>(entityOf(model, 13)), nullptr);
    EXPECT_THAT([&] { stray.edge(); }, FailsWith(KyResult::ObjectMissing));
    EXPECT_EQ(KyBrEdge(KyIfcBrCoedge(stray.getParent(), &*file).edge()), edge(10));

    // That it has no file is found before that its list is empty.
    put(16, KyIfcAttribute::EdgeList, KyArray<KyDAIObjectId>());
    const KyIfcBrLoop strayLoop(compoundOf<KyIfcFaceBound>(entityOf(model, 17)), nullptr);
    KyIBrCoedge* current = nullptr;
    EXPECT_THAT([&] { strayLoop.next(nullptr, current); }, FailsWith(KyResult::ObjectMissing));
    EXPECT_THROW(loop(17).coedges().begin(), KyError_InvalidIndex);
}

TEST_F(Adaptor, BrokenRecordsFailWithTheirCodes) {
    using enum KyResult;
    // One case for each way a record can break the reading. A reference that is unset or leads to
    // an unexpected entity mostly gives ObjectMissing, an empty or unset list EmptyList, and a
    // curve in place of a surface, or the reverse, NotThatKindOfClass. In the last case the width
    // is 1e308 + 1e308, which no double can hold.
    const std::pair<Records, KyResult> cases[] = {
        {{{28, "IFCADVANCEDBREP($)"}}, ObjectMissing},
        {{{28, "IFCADVANCEDBREP(#28)"}}, ObjectMissing},
        {{{27, "IFCOPENSHELL((#25,#26))"}}, ObjectMissing},
        {{{27, "IFCCLOSEDSHELL(())"}}, EmptyList},
        {{{26, "IFCFACE((#22))"}}, ObjectMissing},
        {{{26, "IFCADVANCEDFACE($,#24,.F.)"}}, EmptyList},
        {{{26, "IFCADVANCEDFACE((#21),#24,.F.)"}}, ObjectMissing},
        {{{26, "IFCADVANCEDFACE((#22),#7,.F.)"}}, NotThatKindOfClass},
        {{{24, "IFCSPHERICALSURFACE(#23,1.)"}}, ObjectMissing},
        {{{21, "IFCPOLYLOOP((#1,#2,#3))"}}, ObjectMissing},
        {{{21, "IFCEDGELOOP(())"}}, EmptyList},
        {{{21, "IFCEDGELOOP((#10))"}}, ObjectMissing},
        {{{20, "IFCORIENTEDEDGE(*,*,#20,.F.)"}}, ObjectMissing},
        {{{12, "IFCEDGECURVE(#4,$,#9,.F.)"}}, ObjectMissing},
        {{{12, "IFCEDGECURVE(#1,#6,#9,.F.)"}}, ObjectMissing},
        {{{12, "IFCEDGECURVE(#4,#6,#24,.F.)"}}, NotThatKindOfClass},
        {{{2, "IFCCARTESIANPOINT((1.E308,0.))"}, {3, "IFCCARTESIANPOINT((-1.E308,0.))"}},
         EnvelopeFailed},
    };
    for (const auto& broken : cases)
        EXPECT_THAT([&] { open(broken.first); }, FailsWith(broken.second))
            << broken.first.begin()->second;

    // These two faults do not stop the reading: the sense of a face and the point of a vertex are
    // looked up only when asked for, and fail then.
    open({{25, "IFCADVANCEDFACE((#17),#24,$)"}, {4, "IFCVERTEXPOINT(#23)"}});
    EXPECT_THAT([&] { face(25).agreesWithSurface(); }, FailsWith(WrongKind));
    EXPECT_THAT([&] { edge(10).startVertex().point(); }, FailsWith(ObjectMissing));
    EXPECT_THAT([] { KyIfcBrFile(nullptr).initContainer(); }, FailsWith(ObjectMissing));
}

// An unread file refuses to be walked, whereas after a reading that failed its ring of edges is
// merely empty.
TEST_F(Adaptor, ThereIsNothingToWalkBeforeItIsRead) {
    model = modelOf({{27, "IFCCLOSEDSHELL(())"}}, kTriangle);
    file.emplace(brepOf(model));
    EXPECT_THROW(face(25), KyError_InvalidIndex);
    EXPECT_THROW(KyBrBrep(*file).edges().begin(), KyError_InvalidIndex);

    EXPECT_THROW(file->initContainer(), KyError);
    EXPECT_THAT(numbersOf<KyIfcEdgeCurve>(KyBrBrep(*file).edges()), ElementsAre());
    EXPECT_THROW(file->getBrEntity(id(25), TopologyType{6}), KyError_InvalidIndex);
}

TEST_F(Adaptor, ReadingAgainKeepsTheObjectsButAfterAFailureStartsAfresh) {
    EXPECT_THROW(open({{20, "IFCORIENTEDEDGE(*,*,$,.F.)"}}), KyError);
    // A second attempt on the same broken record has to fail again and not take the half-read
    // state for a finished one.
    EXPECT_THROW(file->initContainer(), KyError);

    put(20, KyIfcAttribute::EdgeElement, id(12));
    file->initContainer();
    const KyBrFace before = face(26);
    EXPECT_TRUE(before.surface()->envelope().isBounded());

    // Reading again must neither replace objects, since handles such as before still refer to
    // them, nor add the coedges of an edge a second time.
    file->initContainer();
    EXPECT_EQ(face(26), before);
    EXPECT_THAT(numbersOf<KyIfcOrientedEdge>(edge(10).coedges()), ElementsAre(13, 18));
    EXPECT_THAT(numbersOf<KyIfcAdvancedFace>(before.shell().faces()), ElementsAre(25, 26));
}

TEST_F(Adaptor, CopiesOutliveTheirSource) {
    open();
    const KyIfcBrFile copy = *file;
    KyIfcBrFile assigned(nullptr);
    assigned = *file;
    file.reset();
    for (const KyIfcBrFile* each : {&copy, &std::as_const(assigned)}) {
        const KyBrShell shell = *(*KyBrBrep(*each).complexes().begin()).shells().begin();
        // The objects in a copy have to name the copy as their file. If they still named the
        // source, which is gone by now, the walk below would go through a dangling pointer.
        EXPECT_EQ(shell.implementation().file(), each);
        EXPECT_THAT(numbersOf<KyIfcAdvancedFace>(shell.faces()), ElementsAre(25, 26));
    }
}

TEST_F(Adaptor, WalksFollowEditsOfTheModel) {
    open();
    const KyBrLoop front = loop(17);
    ASSERT_THAT(numbersOf<KyIfcOrientedEdge>(front.coedges()), ElementsAre(14, 15, 13));
    ASSERT_THAT(numbersOf<KyIfcVertexPoint>(front.vertices()), ElementsAre(5, 6, 4));

    put(14, KyIfcAttribute::Orientation, false);
    // Coedge 14 now runs edge 11 from 6 to 5. The coedges start at 6, 6 and 4, and the repeated
    // vertex is left out.
    EXPECT_THAT(numbersOf<KyIfcVertexPoint>(front.vertices()), ElementsAre(6, 4));

    KyDAI::Aggr* list = nullptr;
    ASSERT_TRUE(entityOf(model, 16)->getAttr(KyIfcAttribute::EdgeList) >> list);
    // The pointer leads to the list inside the model, so this changes record 16 in place, without
    // a putAttr.
    list->putByIndex(0, id(19));
    EXPECT_THAT(numbersOf<KyIfcOrientedEdge>(front.coedges()), ElementsAre(19, 15, 13));
    put(17, KyIfcAttribute::Orientation, false);
    // Turning the bound reverses the order in which its coedges are walked, though the list itself
    // is unchanged.
    EXPECT_THAT(numbersOf<KyIfcOrientedEdge>(front.coedges()), ElementsAre(13, 15, 19));

    // Geometry is taken when a file is read: this one keeps what it has, the next sees the edit.
    put(2, KyIfcAttribute::Coordinates, KyArray<double>{9, 9, 9});
    EXPECT_THAT(edge(11).startVertex().point(), IsAt(9, 9, 9));
    EXPECT_THAT(edge(11).curve()->pointAt(0), IsAt(4, 1, 0));
    file.emplace(brepOf(model)).initContainer();
    EXPECT_THAT(edge(11).curve()->pointAt(0), IsAt(9, 9, 9));

    // The handle outlives the instance it was made from; using it then fails with a code.
    const KyBrFace erased = face(25);
    model->eraseEntityInstance(id(25));
    EXPECT_THAT([&] { erased.loops().begin(); }, FailsWith(KyResult::ObjectMissing));
}

TEST_F(Adaptor, AllocationThatFailsLeaksNothingAndReadingCanBeTriedAgain) {
    failEachAllocation([](AllocationWatch& watch) {
        const KyDAI::ModelPtr triangle = modelOf(kTriangle);
        // Kept outside the lambda, so that the second attempt goes on with whatever the first left
        // behind: nothing if the construction failed, or a file that was read in part.
        std::optional<KyIfcBrFile> starved;
        const auto readAndWalk = [&] {
            if (!starved)
                starved.emplace(brepOf(triangle));
            starved->initContainer();
            const KyBrLoop front = *(*KyBrBrep(*starved).faces().begin()).loops().begin();
            EXPECT_THAT(numbersOf<KyIfcVertexPoint>(front.vertices()), ElementsAre(5, 6, 4));
            const KyBrEdge first = (*front.coedges().begin()).edge();
            EXPECT_THAT(numbersOf<KyIfcOrientedEdge>(first.coedges()), ElementsAre(14, 19));
        };
        if (!watch.survives(readAndWalk))
            readAndWalk();
    });
}

} // namespace
} // namespace KyIfc
