/*
 * Checks what the brep builder writes into a model: the exact records, the merging of edge ends
 * into vertices, the findings of its validation and the code of each failure. A test describes a
 * body through addComplex, addShell, addFace, addLoop, addEdge and addCoedge, and finish then
 * turns the description into records. Most tests save the model as a STEP file, parse it again and
 * judge the text, so the writer is checked apart from its own data structures. A finish that fails
 * leaves the records written so far in the model, and several tests count or inspect them. Ends
 * within 1e-8 of a vertex fall to it, and many of the small numbers here lie just on one side of
 * that limit.
 */
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>

#include "host/brepbuilder/solids.h"
#include "host/faskel/geometry.h"
#include "host/faskel/topology.h"
#include "host/ge/cylinder.h"
#include "host/ge/ellipse_arc.h"
#include "host/ge/external_bounded_surface.h"
#include "host/ge/line.h"
#include "host/ge/nurb_curve.h"
#include "host/ge/nurb_surface.h"
#include "host/ge/plane.h"
#include "host/ge/polyline.h"
#include "host/sdai/step/saver.h"
#include "shellwright/builder/shellwright.h"
#include "shellwright/hosted_test.h"
#include "shellwright/solid_check.h"
#include "support/failing_allocations.h"
#include "support/fails_with.h"

namespace KyIfc {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// The plane z = 0 with its normal along z and its first axis along x.
const KyGeFrame kFlat({}, {0, 0, 1}, {1, 0, 0});
const KyGePlaneSurface kSquare(kFlat, {{-1, 1}, {-1, 1}});

KyDAI::ModelPtr newModel() {
    return KyDAI::Model::createObject("test", "BRISANE");
}

class Builder : public HostedTest {
protected:
    // Writes to a fixed name in the working directory, so each call overwrites the file of the one
    // before.
    SavedFile save() const {
        KyDAI::saveModel(*model, "built.ifc");
        return SavedFile("built.ifc");
    }

    KyDAI::ModelPtr model = newModel();
    // Members are initialised in the order of their declaration, and the builder needs the model,
    // so it has to come second.
    KyShellwright builder{BrepType::Solid, model};
};

// Adds a face in a complex and a shell of its own and returns its id. A second call does not
// extend the first shell, although the faces of both calls end up in one closed shell when
// written.
BrepId addFace(KyIBrepBuilder& builder, const KyGeSurface& surface = kSquare) {
    return builder.addFace(&surface, false, builder.addShell(builder.addComplex()));
}

// One face, bounded by a circle.
void addDisc(KyIBrepBuilder& builder, const KyGeSurface& surface = kSquare) {
    // Given without angles, the arc is a whole circle. It starts and ends at one vertex, so a
    // single coedge closes the loop.
    const KyGeEllipArc3d circle(kFlat, 1, 1);
    builder.addCoedge(builder.addLoop(addFace(builder, surface)), builder.addEdge(&circle));
}

// Adds an edge that no coedge uses. Edges are written before the builder looks for a shell, so
// this alone is enough to test how a curve is written.
void addEdge(KyIBrepBuilder& builder, const KyGeCurve3d& curve) {
    builder.addEdge(&curve);
}

TEST_F(Builder, UnitCubeIsExactly162Instances) {
    solids::addUnitCube(builder);
    const auto brep = KyIfcAdvancedBrep::cast(builder.finish().get());
    // Eight vertices with their points make 16. Twelve segments take six records each, 72 in all:
    // direction, vector, point, line, trimmed curve and edge curve. The shell is 1. Six faces take
    // 12 each, again 72: four control points, the surface, the face, four oriented edges, the loop
    // and the bound. With the brep that is 16 + 72 + 1 + 72 + 1 = 162.
    EXPECT_EQ(model->instanceCount(), 162u);
    // The brep is written last, so its number equals the count.
    EXPECT_EQ(brep->id(), model->findInstance(162));
    EXPECT_EQ(KyIfcEntity::asCompound(brep->entity()).get(), brep.get());
    EXPECT_EQ(builder.getResult().get(), brep.get());
    EXPECT_THAT(builder.getValidationErrors(), IsEmpty());
}

TEST_F(Builder, SavedSolidsAreSoundAndHaveTheirTrueVolume) {
    // Each solid with the volume worked out by hand, so that the check does not lean on the
    // geometry code under test.
    const std::pair<std::function<void(KyIBrepBuilder&)>, double> cases[] = {
        {[](KyIBrepBuilder& b) {
             solids::addUnitCube(b, {2, -3, 4});
         },
         1},
        {solids::addBoxWithHole, 20},
        {solids::addCylinder, 2 * std::numbers::pi},
        {[](KyIBrepBuilder& b) {
             // The half ellipse has area 3 * 2 * pi / 2 = 3 pi, and the groove takes half a unit
             // circle, pi / 2, from it. Over a height of 2 this gives 2.5 pi * 2 = 5 pi.
             solids::addGroovedHalfCylinder(b, KyGeFrame({1, -2, 3}, {1, 2, -2}, {0, 1, 3}));
         },
         5 * std::numbers::pi},
    };
    for (const auto& [describe, volume] : cases) {
        SCOPED_TRACE(volume);
        // Every case gets its own builder but writes into the same model, so the file grows from
        // case to case.
        KyShellwright own(BrepType::Solid, model);
        describe(own);
        own.finish();

        const SavedFile file = save();
        // The solid just finished is the last brep in the file; those before it belong to earlier
        // cases.
        const SolidVerdict verdict = checkSolid(file, *file.all("IFCADVANCEDBREP").back());
        EXPECT_THAT(verdict.faults, IsEmpty());
        // The allowance is relative to the volume, 2 in 10,000, which leaves room for a volume
        // found by approximating curved faces.
        EXPECT_NEAR(verdict.volume, volume, volume * 2e-4);
    }

    const std::string stepcheck = BRISANE_SHARED_DIR "/tools/stepcheck.py";
    // Skips only the outside check: the comparisons above have been made by then, and a failure
    // among them still counts.
    if (!std::filesystem::exists(stepcheck))
        GTEST_SKIP() << "needs " << stepcheck;
    // The file still holds all four solids from the last save. The tool reports success by its
    // exit status, and its output goes to a file.
    EXPECT_EQ(std::system((stepcheck + " valid built.ifc >stepcheck.txt").c_str()), 0);
}

// The check above means something only if it can tell a wrong solid.
TEST_F(Builder, SolidWithOneFaceTurnedIsFoundOutButWritten) {
    addDisc(builder);
    // The second plane lies at z = 1 and faces down, while the circle that is to bound it lies at
    // z = 0.
    const KyGePlaneSurface raised(KyGeFrame({0, 0, 1}, {0, 0, -1}, {1, 0, 0}), {{-1, 1}, {-1, 1}});
    // 0 is the id of the circle, the first edge added. Both coedges run along it in the same
    // direction, where a closed solid needs one each way.
    builder.addCoedge(builder.addLoop(addFace(builder, raised)), 0);
    builder.finish();
    // A finding of the validation does not make finish fail: the body is written all the same, and
    // the caller has to ask for the findings.
    EXPECT_THAT(builder.getValidationErrors(), SizeIs(1));

    const SavedFile file = save();
    ASSERT_THAT(file.all("IFCCLOSEDSHELL"), SizeIs(1));
    using testing::HasSubstr;
    EXPECT_THAT(checkSolid(file, *file.all("IFCADVANCEDBREP")[0]).faults,
                testing::ElementsAre(HasSubstr("leaves the surface"), HasSubstr("wrong way"),
                                     HasSubstr("once in each direction")));
}

TEST_F(Builder, WritesTheRecordsOfAnArcAndOfARationalSurface) {
    // Degree 1 by 2 with two rows of three control points. The file names each knot once with its
    // multiplicity, so 0, 0, 1, 1 becomes (0.,1.) with (2,2), and 2, 2, 2, 3, 3, 3 becomes (2.,3.)
    // with (3,3).
    const KyGeNurbSurface tent(1, 2, KyGeKnotVector(KyArray<double>{0, 0, 1, 1}),
                               KyGeKnotVector(KyArray<double>{2, 2, 2, 3, 3, 3}),
                               {{0, 0, 0}, {0, 1, 1}, {0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {1, 0, 0}},
                               {1, 2, 3, 4, 5, 12});
    // The axis is given with length 2 and has to be written with length 1, as (0.,0.,-1.) in #6.
    // Half a turn gives the edge two different vertices, #2 and #4.
    const KyGeEllipArc3d arc(KyGeFrame({0, 0, 7}, {0, 0, -2}, {0, 1, 0}), 3, 4, 0,
                             std::numbers::pi);
    const BrepId face = builder.addFace(&tent, true, builder.addShell(builder.addComplex()));
    builder.addCoedge(builder.addLoop(face), builder.addEdge(&arc), true);
    builder.finish();

    std::ostringstream text;
    KyDAI::saveModel(*model, text);
    // The expected text begins with a line break, so #5 has to stand at the start of a line. The
    // two vertices with their points, #1 to #4, are not compared.
    EXPECT_THAT(text.str(), testing::HasSubstr(R"(
#5=IFCCARTESIANPOINT((0.,0.,7.));
#6=IFCDIRECTION((0.,0.,-1.));
#7=IFCDIRECTION((0.,1.,0.));
#8=IFCAXIS2PLACEMENT3D(#5,#6,#7);
#9=IFCELLIPSE(#8,3.,4.);
#10=IFCEDGECURVE(#2,#4,#9,.T.);
#11=IFCCLOSEDSHELL((#19));
#12=IFCCARTESIANPOINT((0.,0.,0.));
#13=IFCCARTESIANPOINT((0.,1.,1.));
#14=IFCCARTESIANPOINT((0.,0.,0.));
#15=IFCCARTESIANPOINT((1.,0.,0.));
#16=IFCCARTESIANPOINT((1.,1.,1.));
#17=IFCCARTESIANPOINT((1.,0.,0.));
#18=IFCRATIONALBSPLINESURFACEWITHKNOTS(1,2,((#12,#13,#14),(#15,#16,#17)),.UNSPECIFIED.,.F.,.T.,.U.,(2,2),(3,3),(0.,1.),(2.,3.),.UNSPECIFIED.,((1.,2.,3.),(4.,5.,12.)));
#19=IFCADVANCEDFACE((#22),#18,.F.);
#20=IFCORIENTEDEDGE(*,*,#10,.F.);
#21=IFCEDGELOOP((#20));
#22=IFCFACEOUTERBOUND(#21,.F.);
#23=IFCADVANCEDBREP(#11);
)"));
}

// A reversed face with three loops: one segment, one polyline over the same two ends, and the
// segment again, reversed.
TEST_F(Builder, WritesTheRecordsOfASegmentAPolylineAndTheBoundsOfAFace) {
    // Four units along z: the file holds the unit direction (0.,0.,1.) and the length 4. apart,
    // and trims the line from 0 to 1, since its parameter counts whole lengths of the vector.
    const KyGeLineSeg3d segment({1, 2, 3}, {1, 2, 7});
    // Its ends equal those of the segment, so its edge curve #15 uses vertices #2 and #4 again,
    // though its own three points are written out anew.
    const KyGePolyline3d polyline(KyArray<KyGePoint3d>{{1, 2, 3}, {0, 0, 0}, {1, 2, 7}});
    const BrepId face = builder.addFace(&kSquare, true, builder.addShell(builder.addComplex()));
    const BrepId straight = builder.addEdge(&segment);
    builder.addCoedge(builder.addLoop(face), straight);
    builder.addCoedge(builder.addLoop(face), builder.addEdge(&polyline));
    // The third loop uses the first edge again. No new edge curve is written; only the oriented
    // edge #29 differs, which refers to #10 with .F.
    builder.addCoedge(builder.addLoop(face), straight, true);
    builder.finish();

    std::ostringstream text;
    KyDAI::saveModel(*model, text);
    EXPECT_THAT(text.str(), testing::HasSubstr(R"(
#1=IFCCARTESIANPOINT((1.,2.,3.));
#2=IFCVERTEXPOINT(#1);
#3=IFCCARTESIANPOINT((1.,2.,7.));
#4=IFCVERTEXPOINT(#3);
#5=IFCDIRECTION((0.,0.,1.));
#6=IFCVECTOR(#5,4.);
#7=IFCCARTESIANPOINT((1.,2.,3.));
#8=IFCLINE(#7,#6);
#9=IFCTRIMMEDCURVE(#8,(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(1.)),.T.,.PARAMETER.);
#10=IFCEDGECURVE(#2,#4,#9,.T.);
#11=IFCCARTESIANPOINT((1.,2.,3.));
#12=IFCCARTESIANPOINT((0.,0.,0.));
#13=IFCCARTESIANPOINT((1.,2.,7.));
#14=IFCPOLYLINE((#11,#12,#13));
#15=IFCEDGECURVE(#2,#4,#14,.T.);
#16=IFCCLOSEDSHELL((#22));
)"));
    // The gap between the two expected texts, #17 to #21, is the surface with its control points.
    // Of the three bounds only the first is written as the outer one.
    EXPECT_THAT(text.str(), testing::HasSubstr(R"(
#22=IFCADVANCEDFACE((#25,#28,#31),#21,.F.);
#23=IFCORIENTEDEDGE(*,*,#10,.T.);
#24=IFCEDGELOOP((#23));
#25=IFCFACEOUTERBOUND(#24,.F.);
#26=IFCORIENTEDEDGE(*,*,#15,.T.);
#27=IFCEDGELOOP((#26));
#28=IFCFACEBOUND(#27,.F.);
#29=IFCORIENTEDEDGE(*,*,#10,.F.);
#30=IFCEDGELOOP((#29));
#31=IFCFACEBOUND(#30,.F.);
#32=IFCADVANCEDBREP(#16);
)"));
}

// Ends crowd round one spot, so that many lie within the tolerance of several others; others lie
// so far out that their cells could not be counted.
TEST_F(Builder, EachEndBecomesTheFirstVertexWithinTheTolerance) {
    // A fixed seed makes the same points come back on each run, so that a failure can be repeated.
    std::mt19937 random(8);
    // The ends fall into a cube 1.4e-7 wide, 14 times the tolerance of 1e-8. With 1000 of them in
    // it, many have several vertices within reach.
    std::uniform_real_distribution<double> offset(-7e-8, 7e-8);
    std::vector<KyGePoint3d> vertices;
    std::vector<std::size_t> expected;
    for (int edge = 0; edge < 1000; ++edge) {
        const KyGePoint3d near{offset(random), 1 + offset(random), -5 + offset(random)};
        // One far end in four lies at -1e302. Divided by the tolerance of 1e-8 that is 1e310,
        // beyond the range of a double, so a grid cell cannot be computed for it in the plain way.
        const KyGePoint3d far{edge % 4 == 3 ? -1e302 : 1e12 * (edge % 3), -0.0, 1};
        addEdge(builder, KyGeLineSeg3d(near, far));
        for (const KyGePoint3d& end : {near, far}) {
            // The rule, spelled out as a linear search: the first vertex made that lies within the
            // tolerance wins, even if a later one is nearer. The limit itself still counts as
            // within.
            const auto equal = [&](const KyGePoint3d& p) { return (p - end).length() <= 1e-8; };
            expected.push_back(std::ranges::find_if(vertices, equal) - vertices.begin());
            // An index equal to the count means that no vertex was near enough, and the end
            // becomes a new one under that very index.
            if (expected.back() == vertices.size())
                vertices.push_back(end);
        }
    }
    // The failure comes after the vertices and edges have been written, so the file can still be
    // examined.
    EXPECT_THAT([&] { builder.finish(); }, FailsWith(KyResult::InvalidInput)); // It has no shell.

    const SavedFile file = save();
    // Vertices are written in the order they are made, so a position in this list can be compared
    // with an expected index.
    const auto written = file.all("IFCVERTEXPOINT");
    std::vector<std::size_t> found;
    for (const SavedFile::Value* edge : file.all("IFCEDGECURVE")) {
        for (const int end : {0, 1})
            found.push_back(std::ranges::find(written, &file[(*edge)[end]]) - written.begin());
    }
    EXPECT_EQ(written.size(), vertices.size());
    EXPECT_EQ(found, expected);
}

TEST_F(Builder, SecondFinishAndCopiesWriteEverythingAgain) {
    solids::addUnitCube(builder);
    builder.finish();
    // Copied after a finish, to show that a copy takes along the description and can go on from
    // there.
    KyShellwright copy = builder;
    // Made as a sheet without a model on purpose: the assignment has to replace both, as the last
    // loop shows by finding its records in the model of the source.
    KyShellwright assigned(BrepType::Sheet, nullptr);
    assigned = builder;

    solids::addUnitCube(copy, {1, 1, 1}); // It shares one vertex with the first.
    // An empty loop in face 0. It makes finish fail, but only after the vertices are written, so
    // that they can be counted.
    copy.addLoop(0);
    EXPECT_THAT([&] { copy.finish(); }, FailsWith(KyResult::EmptyList));
    // The first finish wrote 8 vertices. The copy writes its own set anew: 8 for the first cube
    // and 7 for the second, as the corner (1, 1, 1) belongs to both.
    EXPECT_THAT(save().all("IFCVERTEXPOINT"), SizeIs(8 + 15));
    EXPECT_THAT(copy.getValidationErrors(), SizeIs(1));
    EXPECT_THAT(builder.getValidationErrors(), IsEmpty());

    for (KyShellwright* again : {&builder, &assigned}) {
        const std::size_t before = model->instanceCount();
        again->finish();
        EXPECT_EQ(model->instanceCount(), before + 162);
    }
}

// Where the coedges of each edge loop fail to run head to tail, by vertex.
std::vector<std::string> loopsNotHeadToTail(const SavedFile& file) {
    std::vector<std::string> faults;
    for (const SavedFile::Value* loop : file.all("IFCEDGELOOP")) {
        const std::vector<SavedFile::Value>& coedges = (*loop)[0].items;
        // Names the vertex at one end of a coedge. An oriented edge with .F. runs backwards, so
        // its end is the start of its edge: false == true fails and index 0 is taken. The position
        // wraps round, so the last coedge is compared with the first, and a lone one with itself.
        const auto endOf = [&](std::size_t position, bool atEnd) {
            const SavedFile::Value& coedge = file[coedges[position % coedges.size()]];
            return file[coedge[2]][coedge[3].isTrue() == atEnd ? 1 : 0].text;
        };
        for (std::size_t position = 0; position < coedges.size(); ++position) {
            // Compares references to vertices and not places, so two vertices that merely lie
            // close together count as a break.
            if (endOf(position, true) != endOf(position + 1, false))
                faults.push_back(endOf(position, true) + " then " + endOf(position + 1, false));
        }
    }
    return faults;
}

// What no file should hold: a direction without a way, a vector without a finite length, a
// knot list of one knot, an edge curve from a vertex to itself along a straight line or along a
// polyline that does not come back to its first point.
std::vector<std::string> unsoundRecords(const SavedFile& file) {
    std::vector<std::string> faults;
    for (const SavedFile::Value* direction : file.all("IFCDIRECTION")) {
        const auto& ratios = (*direction)[0].items;
        if (std::ranges::all_of(ratios, [](const auto& ratio) { return ratio.number() == 0; }))
            faults.push_back("a direction of no way");
    }
    for (const SavedFile::Value* vector : file.all("IFCVECTOR")) {
        // An unset length is written as a dollar sign and has no number to read, so it has to be
        // looked for first.
        if ((*vector)[1].text == "$" || !std::isfinite((*vector)[1].number()))
            faults.push_back("a vector of no length");
    }
    for (const char* entity :
         {"IFCBSPLINESURFACEWITHKNOTS", "IFCRATIONALBSPLINESURFACEWITHKNOTS"}) {
        for (const SavedFile::Value* surface : file.all(entity)) {
            // Positions 9 and 10 hold the distinct knots of the two directions, after the degrees,
            // points, flags and multiplicities. A single knot would leave the surface no extent in
            // that direction.
            if ((*surface)[9].items.size() < 2 || (*surface)[10].items.size() < 2)
                faults.push_back("a single knot");
        }
    }
    for (const SavedFile::Value* edge : file.all("IFCEDGECURVE")) {
        // Only edges that begin and end at the same vertex are looked at further.
        if ((*edge)[0].text != (*edge)[1].text)
            continue;
        const SavedFile::Value& curve = file[(*edge)[2]];
        if (curve.text == "IFCTRIMMEDCURVE")
            faults.push_back("a segment from a vertex to itself");
        // Coordinates are compared as text, exactly as written. A polyline that misses its start
        // by a rounding error has to be written with its first point repeated, or it is reported
        // here.
        const auto coordinatesOf = [&](const SavedFile::Value& point) {
            std::vector<std::string> coordinates;
            for (const SavedFile::Value& coordinate : file[point][0].items)
                coordinates.push_back(coordinate.text);
            return coordinates;
        };
        if (curve.text == "IFCPOLYLINE" &&
            coordinatesOf(curve[0].items.front()) != coordinatesOf(curve[0].items.back()))
            faults.push_back("an open polyline from a vertex to itself");
    }
    return faults;
}

// A surface whose copies cannot be copied.
class Unrepeatable : public KyGePlaneSurface {
public:
    explicit Unrepeatable(bool isCopy = false) : KyGePlaneSurface(kSquare), m_isCopy(isCopy) {}
    // The first copy succeeds and is marked; copying that one gives null. Adding the face
    // therefore works, and the refusal comes only in finish, when another copy is needed.
    Unrepeatable* copy() const override { return m_isCopy ? nullptr : new Unrepeatable(true); }

private:
    bool m_isCopy;
};

// A segment that claims to have no ends.
class Endless : public KyGeLineSeg3d {
public:
    Endless() : KyGeLineSeg3d({}, {1, 0, 0}) {}
    Endless* copy() const override { return new Endless; }
    // An interval without bounds, where the base class would give that of the segment.
    KyGeInterval interval() const override { return KyGeInterval(); }
};

TEST_F(Builder, EachFailureHasItsCodeAndLeavesWhatWasWritten) {
    using B = KyIBrepBuilder&;
    using enum KyResult;
    const KyGeNurbCurve3d spline(1, KyGeKnotVector(KyArray<double>{0, 0, 1, 1}), {{}, {1, 0, 0}});
    const struct {
        const char* what;
        std::function<void(B)> describe;
        KyResult code;
        // How many records stay in the model after the failure. This pins how far the writing
        // went: an edge between two vertices comes to 2 * 2 + 6 = 10, and a shell with one face on
        // a plane but no bound to 1 + 5 + 1 = 7.
        std::size_t instancesLeft;
    } cases[] = {
        {"no shell",
         [](B b) {
             addEdge(b, KyGeLineSeg3d({}, {1, 0, 0}));
         },
         InvalidInput, 10},
        {"no face", [](B b) { b.addShell(b.addComplex()); }, EmptyList, 1},
        {"no loop", [](B b) { addFace(b); }, EmptyList, 7},
        {"no coedge", [](B b) { b.addLoop(addFace(b)); }, EmptyList, 7},
        {"a spline edge", [&](B b) { addEdge(b, spline); }, WrongKind, 4},
        {"an infinite line",
         [](B b) {
             addEdge(b, KyGeInfiniteLine3d({}, {1, 0, 0}));
         },
         WrongKind, 2},
        {"no ends", [](B b) { addEdge(b, Endless()); }, InvalidInput, 2},
        {"no place",
         [](B b) {
             // Nothing is left at all, not even the good end: the ends are resolved to vertices
             // before the first record is written.
             addEdge(b, KyGeLineSeg3d({}, {NAN, 0, 0}));
         },
         NoVertexAtPoint, 0},
        {"no place to start from",
         [](B b) {
             addEdge(b, KyGeLineSeg3d({NAN, 0, 0}, {}));
         },
         NoVertexAtPoint, 0},
        {"a polyline with no place inside",
         [](B b) {
             // The ends coincide and make one vertex with its point, 2 records. Two points of the
             // polyline follow before the infinite one stops it, which gives 4.
             addEdge(b, KyGePolyline3d(
                            KyArray<KyGePoint3d>{{}, {1, 0, 0}, {1, INFINITY, 0}, {0, 1, 0}, {}}));
         },
         InvalidInput, 4},
        {"a segment whose direction overflows",
         [](B b) {
             // The difference of the ends is 2e308, more than a double can hold. Both vertices
             // have been written by then.
             addEdge(b, KyGeLineSeg3d({-1e308, 0, 0}, {1e308, 0, 0}));
         },
         InvalidInput, 4},
        {"a segment whose length overflows",
         [](B b) {
             // Here each difference is 1.6e308 and still finite, but the length is about 2.26e308
             // and is not.
             addEdge(b, KyGeLineSeg3d({-1e308, -1e308, 0}, {0.6e308, 0.6e308, 0}));
         },
         InvalidInput, 4},
        {"a segment too short to have a way",
         [](B b) {
             // The squares of 1e-300 vanish to zero, so no direction could be found from them.
             // Both ends fall to one vertex, hence only 2 records.
             addEdge(b, KyGeLineSeg3d({1e-300, 0, 0}, {0, 1e-300, 0}));
         },
         InvalidInput, 2},
        {"a segment whose ends are one vertex",
         [](B b) {
             // The ends lie 5e-9 apart and share a vertex. One vertex with its point and the five
             // records of the curve are left, 2 + 5 = 7; what is refused is the edge curve over
             // them.
             addEdge(b, KyGeLineSeg3d({}, {5e-9, 0, 0}));
         },
         InvalidInput, 7},
        {"an arc whose ends are one vertex",
         [](B b) { addEdge(b, KyGeEllipArc3d(kFlat, 1, 1, 0, 5e-9)); }, InvalidInput, 7},
        {"a pie slice of 5e-13 radians at radius 1",
         [](B b) {
             // At radius 1 the arc is 5e-13 long, so its ends share a vertex. Two vertices, the
             // first side and the records of the arc are left: 4 + 6 + 5 = 15.
             const KyGeEllipArc3d arc(kFlat, 1, 1, 0, 5e-13);
             const KyGeLineSeg3d out({}, arc.pointAt(0)), back(arc.pointAt(5e-13), {});
             const BrepId loop = b.addLoop(addFace(b));
             for (const KyGeCurve3d* edge :
                  std::initializer_list<const KyGeCurve3d*>{&out, &arc, &back})
                 b.addCoedge(loop, b.addEdge(edge));
         },
         InvalidInput, 15},
        {"a circle within the tolerance of its vertex",
         [](B b) { addEdge(b, KyGeEllipArc3d(kFlat, 4e-9, 4e-9)); }, InvalidInput, 7},
        {"a polyline that closes within the tolerance of its vertex",
         [](B b) {
             // The polyline returns to its start but never gets farther than 6e-9 from it, so as
             // an edge it could not be told from its vertex.
             addEdge(b, KyGePolyline3d(KyArray<KyGePoint3d>{{}, {6e-9, 0, 0}, {0, 6e-9, 0}, {}}));
         },
         InvalidInput, 7},
        // Its ends are 1.6e-8 apart, and both within 1e-8 of the first vertex.
        {"an open polyline whose ends fall to one vertex",
         [](B b) {
             addEdge(b, KyGeLineSeg3d({0.8e-8, 0, 0}, {1, 1, 0}));
             addEdge(
                 b, KyGePolyline3d(KyArray<KyGePoint3d>{{}, {1, 0, 0}, {0, 1, 0}, {1.6e-8, 0, 0}}));
         },
         InvalidInput, 15},
        {"ends that a loop joins and no vertex can stand for",
         [](B b) {
             // The second edge ends at the first vertex, and the third starts at the fourth, which
             // lies beyond the tolerance of the second's end.
             const auto segment = [&](const KyGePoint3d& from, const KyGePoint3d& to) {
                 const KyGeLineSeg3d line(from, to);
                 return b.addEdge(&line);
             };
             const BrepId loop = b.addLoop(addFace(b));
             b.addCoedge(loop, segment({}, {0, 1, 0}));
             b.addCoedge(loop, segment({0, 1, 0}, {0.99999e-8, 0, 0}));
             // Not part of the loop; it only puts a vertex at 2.00001e-8. That is 0.99997e-8 from
             // the start of the third side, which falls to it, but 1.00002e-8 from the end of the
             // second, which cannot.
             segment({2.00001e-8, 0, 0}, {1, 1, 0});
             b.addCoedge(loop, segment({1.00004e-8, 0, 0}, {}));
         },
         NoVertexAtPoint, 0},
        {"knots that are one as written",
         [](B b) {
             // The knots 0 and 5e-10 are different numbers but too close to be kept apart in the
             // file, and a single knot would be left. Only the shell has been written by then.
             addFace(b, KyGeNurbSurface(1, 1, KyGeKnotVector(KyArray<double>{0, 0, 5e-10, 5e-10}),
                                        KyGeKnotVector(KyArray<double>{0, 0, 1, 1}),
                                        {{}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}));
         },
         CannotBeWritten, 1},
        {"a plane too narrow for two knots",
         [](B b) {
             addFace(b, KyGePlaneSurface(kFlat, {{0, 5e-10}, {-1, 1}}));
         },
         CannotBeWritten, 1},
        {"a cylinder too low for two knots",
         [](B b) {
             addFace(b, KyGeCylinderSurface(kFlat, 1, {0, 5e-10}));
         },
         CannotBeWritten, 1},
        {"an inner knot more often than the degree",
         [](B b) {
             // The knot 0.5 appears twice at degree 1, where once is the limit: beyond it the
             // surface may come apart at that knot. Six knots less degree 1 less 1 give four rows
             // of two points.
             addFace(b, KyGeNurbSurface(1, 1, KyGeKnotVector(KyArray<double>{0, 0, .5, .5, 1, 1}),
                                        KyGeKnotVector(KyArray<double>{0, 0, 1, 1}),
                                        {{},
                                         {0, 1, 0},
                                         {1, 0, 0},
                                         {1, 1, 0},
                                         {1, 0, 1},
                                         {1, 1, 1},
                                         {2, 0, 1},
                                         {2, 1, 1}}));
         },
         CannotBeWritten, 1},
        {"an end knot more often than once more than the degree",
         [](B b) {
             // At degree 1 an end knot may appear twice, and here 0 appears three times in the
             // second direction.
             addFace(b,
                     KyGeNurbSurface(1, 1, KyGeKnotVector(KyArray<double>{0, 0, 1, 1}),
                                     KyGeKnotVector(KyArray<double>{0, 0, 0, 1, 1}),
                                     {{}, {0, 1, 0}, {0, 2, 0}, {1, 0, 0}, {1, 1, 0}, {1, 2, 0}}));
         },
         CannotBeWritten, 1},
        {"a whole plane", [](B b) { addFace(b, KyGePlaneSurface(kFlat)); }, CannotBeWritten, 1},
        {"an empty spline", [](B b) { addFace(b, KyGeNurbSurface()); }, CannotBeWritten, 1},
        // The geometry refuses these as it makes their NURBS form.
        {"a plane whose corner overflows",
         [](B b) {
             // The corner lies at 1e308 + 1e308, which overflows.
             addFace(b, KyGePlaneSurface(KyGeFrame({1e308, 0, 0}, {0, 0, 1}, {1, 0, 0}),
                                         {{0, 1e308}, {0, 1}}));
         },
         InvalidInput, 1},
        {"an empty spline within bounds",
         [](B b) { addFace(b, KyGeExternalBoundedSurface(KyGeNurbSurface())); }, InvalidInput, 1},
        {"no copy", [](B b) { addFace(b, Unrepeatable()); }, CannotBeWritten, 1},
    };
    for (const auto& [what, describe, code, instancesLeft] : cases) {
        SCOPED_TRACE(what);
        // A fresh model for each case, so that the count starts from nothing.
        const KyDAI::ModelPtr target = newModel();
        KyShellwright failing(BrepType::Solid, target);
        // Called outside the expectation: describing a bad body must not throw, and the failure
        // has to come from finish.
        describe(failing);
        EXPECT_THAT([&] { failing.finish(); }, FailsWith(code));
        EXPECT_EQ(target->instanceCount(), instancesLeft);
        EXPECT_FALSE(failing.isResultAvailable());
        // A model that holds part of a body still has to be one that can be saved and read.
        EXPECT_NO_THROW(KyDAI::saveModel(*target, "failed.ifc"));
        EXPECT_THAT(unsoundRecords(SavedFile("failed.ifc")), IsEmpty());
        for (const KyDAI::ApplicationInstance* instance : target->instances()) {
            const auto& entity = dynamic_cast<const KyIfcEntity&>(*instance);
            // Looks for points in the model itself whose coordinates cannot be used, such as those
            // with NaN or infinity, which must not have been left behind.
            const bool hasNoPlace =
                entity.type() == KyIfcEntityType::IfcCartesianPoint && !cartesianPointOf(entity);
            EXPECT_FALSE(hasNoPlace) << "#" << entity.id().number();
        }
    }
}

// Bodies close to those refused above, each a face of one loop.
TEST_F(Builder, SmallLargeAndClosedEdgesAreWrittenHeadToTail) {
    using B = KyIBrepBuilder&;
    using Points = std::vector<KyGePoint3d>;
    // Joins each corner to the next and the last to the first, so the list of corners must not
    // repeat its first.
    const auto polygon = [](B b, const Points& corners, const KyGeSurface& surface = kSquare) {
        const BrepId loop = b.addLoop(addFace(b, surface));
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const KyGeLineSeg3d side(corners[i], corners[(i + 1) % corners.size()]);
            b.addCoedge(loop, b.addEdge(&side));
        }
    };
    const auto closedPolyline = [](B b, const KyArray<KyGePoint3d>& points) {
        const KyGePolyline3d polyline(points);
        b.addCoedge(b.addLoop(addFace(b)), b.addEdge(&polyline));
    };
    // Its last corner is computed at the angle 2 pi, and so misses the first by rounding.
    const auto circlePolygon = [](double radius, const KyGeVector3d& from = {}) {
        KyArray<KyGePoint3d> corners;
        // 65 points for 64 sides: the last one closes the polygon.
        for (int i = 0; i <= 64; ++i) {
            const double angle = 2 * std::numbers::pi * i / 64;
            corners.push_back(KyGePoint3d::at(from) +
                              KyGeVector3d{radius * std::cos(angle), radius * std::sin(angle), 0});
        }
        return corners;
    };
    // Ends at (gap, 0, 0) instead of the origin. Any gap up to 1e-8 should still leave one vertex
    // and a closed edge.
    const auto squareMissingBy = [](double gap) {
        return KyArray<KyGePoint3d>{{}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {gap, 0, 0}};
    };
    const auto loopOfOne = [](B b, const KyGeCurve3d& curve) {
        b.addCoedge(b.addLoop(addFace(b)), b.addEdge(&curve));
    };
    // The same body as the pie slice refused above; whether it can be written depends on the
    // length of the arc. At radius 1e6 an angle of 5e-13 gives 5e-7, fifty times the tolerance, so
    // the rim gets two vertices.
    const auto pieSlice = [](B b, double radius, double angle) {
        const KyGeEllipArc3d arc(kFlat, radius, radius, 0, angle);
        const KyGeLineSeg3d out({}, arc.pointAt(0)), back(arc.pointAt(angle), {});
        const BrepId loop = b.addLoop(addFace(b));
        b.addCoedge(loop, b.addEdge(&out));
        b.addCoedge(loop, b.addEdge(&arc));
        b.addCoedge(loop, b.addEdge(&back));
    };
    // Degree 2 with the knot 0.5 twice, which is as often as the degree allows. Eight knots less 2
    // less 1 give five rows, six less 3 give three columns, hence the 15 points.
    const KyGeNurbSurface creased(
        2, 2, KyGeKnotVector(KyArray<double>{0, 0, 0, .5, .5, 1, 1, 1}),
        KyGeKnotVector(KyArray<double>{0, 0, 0, 1, 1, 1}), [] {
            KyArray<KyGePoint3d> points;
            for (int i = 0; i < 15; ++i)
                points.push_back({i / 3 * 0.25, i % 3 * 0.5, i % 2 * 0.1});
            return points;
        }());
    const double kTurn = 2 * std::numbers::pi;
    const struct {
        const char* what;
        std::function<void(B)> describe;
        std::size_t vertices;
        std::size_t closedEdges; // Those from a vertex to itself.
    } cases[] = {
        {"a unit triangle",
         [&](B b) {
             polygon(b, {{}, {1, 0, 0}, {0, 1, 0}});
         },
         3, 0},
        {"a triangle with a side of 1e-7",
         [&](B b) {
             polygon(b, {{}, {1e-7, 0, 0}, {0, 1, 0}});
         },
         3, 0},
        {"a triangle of 1e300",
         [&](B b) {
             // The square of 1e300 overflows, although the longest side, about 1.4e300, does not.
             // The length has to be found without squaring the plain coordinates.
             polygon(b, {{}, {1e300, 0, 0}, {0, 1e300, 0}});
         },
         3, 0},
        {"a whole circle", [](B b) { addDisc(b); }, 1, 1},
        {"a whole circle of radius 1e-7",
         [&](B b) { loopOfOne(b, KyGeEllipArc3d(kFlat, 1e-7, 1e-7)); }, 1, 1},
        {"a surface with a double inner knot", [&](B b) { addDisc(b, creased); }, 1, 1},
        {"a pie slice of 0.5 radians", [&](B b) { pieSlice(b, 1, 0.5); }, 3, 0},
        {"a pie slice of 5e-13 radians at radius 1e6", [&](B b) { pieSlice(b, 1e6, 5e-13); }, 3, 0},
        // The second edge ends at the first vertex; the third starts within the validator's
        // tolerance of that end, but not within the builder's of the first vertex.
        {"ends that a loop joins across the tolerance",
         [](B b) {
             // The two ends that the loop joins differ by 5e-13. Without a stray vertex nearby,
             // the start of the third side becomes a vertex of its own and serves the end of the
             // second as well, so the loop closes with three.
             const KyGeLineSeg3d sides[] = {
                 {{}, {0, 1, 0}}, {{0, 1, 0}, {0.99999e-8, 0, 0}}, {{1.00004e-8, 0, 0}, {}}};
             const BrepId loop = b.addLoop(addFace(b));
             for (const KyGeLineSeg3d& side : sides)
                 b.addCoedge(loop, b.addEdge(&side));
         },
         3, 0},
        // The polyline starts at the first vertex, which lies too far from its end for the next
        // edge to start there; the next starts at the second, which serves both its ends.
        {"a closed curve whose end the loop joins to a later vertex",
         [](B b) {
             addEdge(b, KyGeLineSeg3d({}, {0, 1, 0}));
             // Puts a vertex at 1.35e-8. It lies 0.45e-8 from either end of the polyline, at
             // 0.9e-8 and 1.8e-8, while the first vertex at the origin reaches only the nearer
             // one.
             addEdge(b, KyGeLineSeg3d({1.35e-8, 0, 0}, {1, 1, 0}));
             const KyGePoint3d start{0.9e-8, 0, 0}, end{1.8e-8, 0, 0}, far{0.5, 0.5, 0};
             const KyGePolyline3d closed(KyArray<KyGePoint3d>{start, {1, 0, 0}, {1, -1, 0}, end});
             const KyGeLineSeg3d out(end, far), back(far, start);
             const BrepId loop = b.addLoop(addFace(b));
             for (const KyGeCurve3d* edge :
                  std::initializer_list<const KyGeCurve3d*>{&closed, &out, &back})
                 b.addCoedge(loop, b.addEdge(edge));
         },
         5, 1},
        {"a 64-gon of radius 1", [&](B b) { closedPolyline(b, circlePolygon(1)); }, 1, 1},
        {"a 64-gon of radius 1e3", [&](B b) { closedPolyline(b, circlePolygon(1e3)); }, 1, 1},
        {"a 64-gon 1e6 out",
         [&](B b) {
             closedPolyline(b, circlePolygon(1, {1e6, -1e6, 0}));
         },
         1, 1},
        {"a square that misses its start by 2.2e-16",
         [&](B b) { closedPolyline(b, squareMissingBy(2.2e-16)); }, 1, 1},
        {"a square that misses its start by 1e-12",
         [&](B b) { closedPolyline(b, squareMissingBy(1e-12)); }, 1, 1},
        {"a square that misses its start by 5e-9",
         [&](B b) { closedPolyline(b, squareMissingBy(5e-9)); }, 1, 1},
        {"an arc whole but for 1e-12",
         [&](B b) { loopOfOne(b, KyGeEllipArc3d(kFlat, 1, 1, 0, kTurn - 1e-12)); }, 1, 1},
        {"an arc from 1e6 to 1e6 plus a turn",
         [&](B b) { loopOfOne(b, KyGeEllipArc3d(kFlat, 2, 1, 1e6, 1e6 + kTurn)); }, 1, 1},
    };
    for (const auto& [what, describe, vertices, closedEdges] : cases) {
        SCOPED_TRACE(what);
        const KyDAI::ModelPtr target = newModel();
        KyShellwright own(BrepType::Sheet, target);
        describe(own);
        EXPECT_TRUE(own.finish());
        KyDAI::saveModel(*target, "near.ifc");
        const SavedFile file("near.ifc");
        EXPECT_THAT(unsoundRecords(file), IsEmpty());
        EXPECT_THAT(loopsNotHeadToTail(file), IsEmpty());
        EXPECT_THAT(file.all("IFCVERTEXPOINT"), SizeIs(vertices));
        const auto edges = file.all("IFCEDGECURVE");
        // An edge counts as closed when both its references name the same vertex, whatever its
        // curve looks like.
        EXPECT_EQ(std::ranges::count_if(
                      edges, [](const auto* edge) { return (*edge)[0].text == (*edge)[1].text; }),
                  closedEdges);
    }
}

// Two ends 4e-9 apart, of which only the first lies within reach of the first vertex.
TEST_F(Builder, LoopWhoseEndsFallToTwoVerticesIsWrittenOpenWithAFinding) {
    // The gap exceeds by far the 5e-13 that a loop was seen to join above, so the ends are not
    // drawn together, though 4e-9 is within the tolerance for vertices.
    const KyGeLineSeg3d sides[] = {
        {{}, {0, 1, 0}}, {{0, 1, 0}, {0.8e-8, 0, 0}}, {{1.2e-8, 0, 0}, {}}};
    const BrepId loop = builder.addLoop(addFace(builder));
    for (const KyGeLineSeg3d& side : sides)
        builder.addCoedge(loop, builder.addEdge(&side));
    builder.finish();
    // The finding names the loop at fault by its id, and finish still succeeds.
    EXPECT_THAT(builder.getValidationErrors(),
                testing::Contains(BrepFinding{BrepFinding::Fault::OpenLoop, loop}));
    const SavedFile file = save();
    EXPECT_THAT(file.all("IFCVERTEXPOINT"), SizeIs(3));
    EXPECT_THAT(loopsNotHeadToTail(file), SizeIs(1));
}

TEST_F(Builder, ModelThatCannotTakeTheSolidIsLeftAlone) {
    const auto modelOf = [](const char* schema) {
        return KyDAI::Model::createObject("other", {nullptr, ExpRT::initSchema(schema), "S"});
    };
    // Set before the cases are made: the pointer in the first case leads to this same model.
    model->setMode(SdaiAccessMode::ReadOnly);
    // Three ways to refuse: a model that may not be written, a schema without the brep entity, and
    // one that has it but lacks the entities the brep is made of. The last passes the first check
    // and fails only when a record is to be created.
    const std::pair<KyDAI::ModelPtr, KyResult> cases[] = {
        {model, KyResult::InvalidInput},
        {modelOf("SCHEMA s; ENTITY e; END_ENTITY; END_SCHEMA;"), KyResult::InvalidInput},
        {modelOf("SCHEMA s; ENTITY IfcAdvancedBrep; END_ENTITY; END_SCHEMA;"),
         KyResult::NotCreated},
    };
    for (const auto& [target, code] : cases) {
        KyShellwright refused(BrepType::Solid, target);
        solids::addUnitCube(refused);
        EXPECT_THAT([&] { refused.finish(); }, FailsWith(code));
        // Not a single record may be left, in contrast to failures in the body itself, which keep
        // what was written.
        EXPECT_EQ(target->instanceCount(), 0u);
    }
}

TEST_F(Builder, OnlyNurbSurfacesGoUnconverted) {
    const KyGeExternalBoundedSurface bounded(kSquare);
    const KyGeNurbSurface nurb;
    EXPECT_TRUE(builder.isPermittedSurfaceType(&nurb));
    EXPECT_FALSE(builder.isPermittedSurfaceType(&bounded));
    // A surface type that is not permitted is no error: it is turned into its NURBS form first,
    // and that is what the file holds.
    addDisc(builder, bounded);
    builder.finish();
    EXPECT_THAT(save().all("IFCBSPLINESURFACEWITHKNOTS"), SizeIs(1));

    // Declares every type permitted, so the plane reaches the writer as it is, and the writer has
    // no record for it.
    struct Lenient : KyShellwright {
        using KyShellwright::KyShellwright;
        bool isPermittedSurfaceType(const KyGeSurface*) const override { return true; }
    } lenient(BrepType::Sheet, model);
    addDisc(lenient);
    EXPECT_THAT([&] { lenient.finish(); }, FailsWith(KyResult::CannotBeWritten));
}

TEST_F(Builder, AllocationThatFailsLeaksNothingAndFinishCanBeTriedAgain) {
    failEachAllocation([](AllocationWatch& watch) {
        KyShellwright starved(BrepType::Solid, newModel());
        const auto describe = [&] {
            solids::addCylinder(starved);
            // An edge that no face uses, so that finish also runs through writing a segment while
            // allocations fail.
            addEdge(starved, KyGeLineSeg3d({}, {1, 0, 0}));
        };
        // Only finish is tried again. If the description itself was cut short, repeating it would
        // add a second body to the part already there, so that round ends here.
        if (watch.survives(describe) && !watch.survives([&] { starved.finish(); })) {
            EXPECT_TRUE(starved.finish());
        }
    });
}

} // namespace
} // namespace KyIfc
