/*
 * Checks the building of boundary representations and their validation. The tests add shells,
 * faces, loops, edges and coedges to a CheckingBuilder, whose finish() runs the validator over
 * itself, and compare the findings with the faults put in. Additions return ids that later calls
 * use to refer to their parents, so the order goes from complex to shell, face and loop, and an
 * edge must exist before a coedge uses it.
 */
#include "host/brepbuilder/builder.h"
#include "host/brepbuilder/solids.h"
#include "host/brepbuilder/validator.h"
#include "host/ge/line.h"
#include "host/ge/plane.h"
#include "support/fails_with.h"

namespace {

using Fault = BrepFinding::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

// A builder that makes no object: finish() just validates and returns an empty pointer, and the
// result is read from the recorded findings.
class CheckingBuilder : public KyBrepBuilderBase {
public:
    explicit CheckingBuilder(BrepType type = BrepType::Solid) : KyBrepBuilderBase(type) {}

    KyRxObjectPtr finish() override {
        BrepBuilderValidator(KyGeContext::gTol, this).validate();
        return {};
    }

    // Validates again on each call. Findings of an earlier call do not linger, which lets a test
    // change a setting and ask once more.
    KyArray<BrepFinding> findings() {
        finish();
        return getValidationErrors();
    }
};

const KyGePlaneSurface kPlane(KyGeFrame({}, {0, 0, 1}, {1, 0, 0}));
const KyGeLineSeg3d kSegment({0, 0, 0}, {1, 0, 0});

TEST(BuilderBase, RefusedAdditionsAddNothing) {
    CheckingBuilder builder;
    const BrepId shell = builder.addShell(builder.addComplex());
    const BrepId loop = builder.addLoop(builder.addFace(&kPlane, false, shell));
    const BrepId edge = builder.addEdge(&kSegment);

    const auto refused = FailsWith(KyResult::InvalidInput);
    EXPECT_THAT([&] { builder.addEdge(nullptr); }, refused);
    EXPECT_THAT([&] { builder.addFace(nullptr, false, shell); }, refused);
    // No vertex has been added yet, so even index 0 is out of range.
    EXPECT_THROW(builder.addEdge(&kSegment, 0, 0), KyError_InvalidIndex);
    EXPECT_THROW(builder.addFace(&kPlane, false, shell + 1), KyError_InvalidIndex);
    EXPECT_THROW(builder.addCoedge(loop, edge + 1), KyError_InvalidIndex);
    EXPECT_THROW(builder.addCoedge(loop + 1, edge), KyError_InvalidIndex);
    // Finishing closes the loop and the shell: the ids remain valid, but a further coedge or face
    // is refused as invalid input and not as a wrong index.
    builder.finishLoop(loop);
    builder.finishShell(shell);
    EXPECT_THAT([&] { builder.addCoedge(loop, edge); }, refused);
    EXPECT_THAT([&] { builder.addFace(&kPlane, false, shell); }, refused);
    EXPECT_THAT([] { KyBrepBuilder()->addComplex(); }, refused);

    // What was added at the start is still all there is, so a refused call must not leave a
    // half-made entry behind.
    EXPECT_EQ(builder.arrBldEdges().size(), 1u);
    EXPECT_EQ(builder.arrBldFaces().size(), 1u);
    EXPECT_THAT(builder.getLoop(loop)->getArrCoedges(), IsEmpty());
}

TEST(BuilderBase, CopyGoesItsOwnWay) {
    CheckingBuilder source;
    solids::addUnitCube(source);
    CheckingBuilder copy = source;
    // Loop 0 of the cube has four coedges. The fifth must not show up in the source, so the copy
    // cannot share its loops.
    copy.addCoedge(0, 0);
    EXPECT_EQ(copy.getLoop(0)->getArrCoedges().size(), 5u);
    EXPECT_EQ(source.getLoop(0)->getArrCoedges().size(), 4u);
}

TEST(Validator, FindsNothingInSoundSolids) {
    CheckingBuilder builder;
    solids::addUnitCube(builder);
    solids::addBoxWithHole(builder);
    solids::addCylinder(builder);
    EXPECT_THAT(builder.findings(), IsEmpty());
}

TEST(Validator, FindsOpenLoopsAndWrongUseOfEdges) {
    CheckingBuilder builder;
    solids::addCylinder(builder);
    builder.addCoedge(2, 2); // The seam, dangling from the roof.
    // A loop without coedges counts as open.
    const BrepId empty = builder.addLoop(0);
    const BrepId unused = builder.addEdge(&kSegment);
    // Findings on loops come before those on edges. The sound cylinder already uses its seam once
    // each way, so one more use must repeat a direction.
    EXPECT_THAT(builder.findings(),
                ElementsAre(BrepFinding{Fault::OpenLoop, 2}, BrepFinding{Fault::OpenLoop, empty},
                            BrepFinding{Fault::EdgeUsedTwiceOneWay, 2},
                            BrepFinding{Fault::EdgeNotShared, unused}));

    builder.enableValidator(false);
    EXPECT_THAT(builder.findings(), IsEmpty());
}

TEST(Validator, FindsDegenerateCurves) {
    // In a sheet, edges that no two faces share are allowed. As a solid, this builder would report
    // them as well.
    CheckingBuilder builder(BrepType::Sheet);
    const KyGeLineSeg3d dot({1, 1, 1}, {1, 1, 1});
    const KyGeInfiniteLine3d endless({}, {1, 0, 0});
    const BrepId origin = builder.addVertex({0, 0, 0});
    const BrepId tip = builder.addVertex({1, 0, 0});
    builder.addEdge(&dot);
    builder.addEdge(&endless);
    builder.addEdge(&kSegment, origin, tip);
    // The segment runs from the origin to the tip, so with the vertices swapped neither end meets
    // its own.
    builder.addEdge(&kSegment, tip, origin);
    EXPECT_THAT(builder.findings(), ElementsAre(BrepFinding{Fault::DegenerateCurve, 0},
                                                BrepFinding{Fault::DegenerateCurve, 1},
                                                BrepFinding{Fault::CurveMissesVertex, 3}));

    builder.setAllowShortEdges();
    // Allowing short edges removes one of the three findings.
    EXPECT_EQ(builder.findings().size(), 2u);
}

} // namespace
