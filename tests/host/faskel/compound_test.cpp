/*
 * Checks which geometry the compounds of IFC entities give, by loading small STEP models written
 * as text. A case supplies the record for #100, compoundOf merges it with the shared kParts, loads
 * the model and asks for the compound of that instance. The tests then evaluate the curve or
 * surface at chosen parameters, expect no compound for bad data, or drop the model to see what
 * survives it. The fixture keeps the current model alive, since a compound loses its entity when
 * the model goes.
 */
#include <numbers>

#include "host/faskel/geometry.h"
#include "host/faskel/numbered_records.h"
#include "host/faskel/topology.h"
#include "host/ge/matchers.h"
#include "host/startup/ky_host.h"
#include "host/umbrane/ifc_file.h"

namespace KyIfc {
namespace {

using std::numbers::pi;
using std::numbers::sqrt2;

// The instance under test is always #100.
const Records kParts = {
    {1, "IFCCARTESIANPOINT((1.,0.,0.))"},
    {2, "IFCCARTESIANPOINT((1.,1.))"},
    {3, "IFCCARTESIANPOINT((0.,1.,0.))"},
    {4, "IFCCARTESIANPOINT((0.,0.,5.))"},
    {5, "IFCDIRECTION((0.,3.,0.))"},
    {6, "IFCDIRECTION((-1.,0.,0.))"},
    {7, "IFCAXIS2PLACEMENT3D(#4,$,$)"},
    {8, "IFCAXIS2PLACEMENT3D(#4,#6,$)"},
    {9, "IFCAXIS2PLACEMENT2D(#2,#5)"},
    {10, "IFCVECTOR(#5,2.)"},
    {11, "IFCLINE(#1,#10)"},
    {12, "IFCCIRCLE(#7,2.)"},
    {13, "IFCCARTESIANPOINT((0.,2.,5.))"},
    {14, "IFCCARTESIANPOINT((-2.,0.,5.))"},
};

// The factor is a rounded degree: 17.45 milliradians are 0.01745 rad, while pi / 180 is 0.0174533.
// Multiplied out, 270 would miss three quarters of a turn by 0.0009 rad, far beyond what IsNear
// allows, so the cases using these records expect a true degree. They also expect lengths to stay
// in the file's own unit despite the millimetres.
const Records kInDegrees = {
    {50, "IFCPROJECT('0',$,$,$,$,$,$,$,#51)"},
    {51, "IFCUNITASSIGNMENT((#52,#53))"},
    {52, "IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.)"},
    {53, "IFCCONVERSIONBASEDUNIT($,.PLANEANGLEUNIT.,'degree',#54)"},
    {54, "IFCMEASUREWITHUNIT(IFCPLANEANGLEMEASURE(17.45),#55)"},
    {55, "IFCSIUNIT(*,.PLANEANGLEUNIT.,.MILLI.,.RADIAN.)"},
};

// std::to_string writes six decimals, so parameters are rounded to that, and whole numbers still
// get the decimal point that a STEP real needs.
std::string trimmed(const std::string& basis, double from, double to, const char* sense = ".T.") {
    return "IFCTRIMMEDCURVE(" + basis + ",(IFCPARAMETERVALUE(" + std::to_string(from) +
           ")),(IFCPARAMETERVALUE(" + std::to_string(to) + "))," + sense + ",.PARAMETER.)";
}

// `knots` holds two lists, multiplicities and then values. `weights` must bring its own leading
// comma, and giving any turns the record into the rational entity.
std::string splineCurve(const std::string& degreeAndPoints, const std::string& knots,
                        const std::string& weights = "") {
    return (weights.empty() ? "IFC" : "IFCRATIONAL") +
           ("BSPLINECURVEWITHKNOTS(" + degreeAndPoints) + ",.UNSPECIFIED.,.F.,.F.," + knots +
           ",.UNSPECIFIED." + weights + ")";
}

// The degrees are 2 and 1 and the knots clamped, so a sound grid has three rows of two points,
// with parameters in 0..1 and 0..4.
std::string splineSurface(const std::string& points, const std::string& weights = "") {
    return (weights.empty() ? "IFC" : "IFCRATIONAL") + ("BSPLINESURFACEWITHKNOTS(2,1," + points) +
           ",.UNSPECIFIED.,.F.,.F.,.F.,(3,3),(2,2),(0.,1.),(0.,4.),.UNSPECIFIED." + weights + ")";
}

class Compounds : public testing::Test {
protected:
    // One host serves all tests of the suite; it exists before the first model is loaded and ends
    // after the last test.
    static void SetUpTestSuite() { g_host.emplace(); }
    static void TearDownTestSuite() { g_host.reset(); }

    // Records in `others` win over kParts with the same number. Each call replaces `model`, and
    // with it the fixture's hold on the previous one.
    KyIfcCompoundPtr compoundOf(const std::string& record, Records others = {}) {
        others[100] = record;
        model = modelOf(others, kParts);
        return KyIfcEntity::asCompound(entityOf(model, 100));
    }

    // Returns null if there is no compound or it is not a curve; otherwise the caller owns the
    // copy.
    std::unique_ptr<KyGeCurve3d> curveOf(const std::string& record, const Records& others = {}) {
        const auto compound = KyIfcCurve::cast(compoundOf(record, others).get());
        return std::unique_ptr<KyGeCurve3d>(compound ? compound->copyCurve() : nullptr);
    }

    static inline std::optional<KyHost> g_host;
    KyDAI::ModelPtr model;
};

// Expected points follow from kParts. The line has a step of 2 along y whatever the length of #5,
// so parameters 3 to 1 run from y = 6 to 2. The trim at 6.2832 overshoots a turn by 0.000015 and
// must still close. From 270 to 90 degrees the arc passes 0, or 180 if the sense is false. Where a
// trim gives both a point and a parameter, the last argument decides which one counts. The weight
// of sqrt(1/2) bends the parabola into a quarter circle.
TEST_F(Compounds, CurvesRunWhereTheirRecordsSay) {
    const struct {
        std::string record;
        KyGePoint3d start, middle, end;
        Records others = {};
    } cases[] = {
        {"IFCPOLYLINE((#1,#2,#4))", {1, 0, 0}, {1, 1, 0}, {0, 0, 5}},
        {"IFCCIRCLE(#8,2.)", {0, 2, 5}, {0, -2, 5}, {0, 2, 5}},
        {"IFCELLIPSE(#9,1.,3.)", {1, 2, 0}, {1, 0, 0}, {1, 2, 0}},
        {trimmed("#11", 3, 1, ".F."), {1, 6, 0}, {1, 4, 0}, {1, 2, 0}},
        {trimmed("#12", 0, 6.2832), {2, 0, 5}, {-2, 0, 5}, {2, 0, 5}},
        {trimmed("#12", 270, 90), {0, -2, 5}, {2, 0, 5}, {0, 2, 5}, kInDegrees},
        {trimmed("#12", 270, 90, ".F."), {0, -2, 5}, {-2, 0, 5}, {0, 2, 5}, kInDegrees},
        {"IFCTRIMMEDCURVE(#12,(#13,IFCPARAMETERVALUE(0.)),(#14),.T.,.CARTESIAN.)",
         {0, 2, 5},
         {-sqrt2, sqrt2, 5},
         {-2, 0, 5}},
        {"IFCTRIMMEDCURVE(#12,(#13,IFCPARAMETERVALUE(0.)),(#14),.T.,.PARAMETER.)",
         {2, 0, 5},
         {0, 2, 5},
         {-2, 0, 5}},
        {splineCurve("2,(#1,#2,#3)", "(3,3),(0.,1.)"), {1, 0, 0}, {0.75, 0.75, 0}, {0, 1, 0}},
        {splineCurve("2,(#1,#2,#3)", "(3,3),(0.,1.)", ",(1.,0.70710678118655,1.)"),
         {1, 0, 0},
         {sqrt2 / 2, sqrt2 / 2, 0},
         {0, 1, 0}},
    };
    for (const auto& [record, start, middle, end, others] : cases) {
        SCOPED_TRACE(record);
        const auto curve = curveOf(record, others);
        ASSERT_NE(curve, nullptr);
        EXPECT_THAT(curve->pointAt(within(curve->interval(), 0)), IsNear(start));
        EXPECT_THAT(curve->pointAt(within(curve->interval(), 0.5)), IsNear(middle));
        EXPECT_THAT(curve->pointAt(within(curve->interval(), 1)), IsNear(end));
    }
    EXPECT_THAT(curveOf("IFCLINE(#1,#10)")->pointAt(-2), IsAt(1, -4, 0));
    // The placement's x axis is the world's y, so a quarter turn leads along -x by the second
    // radius: 1 - 3 = -2.
    EXPECT_THAT(curveOf("IFCELLIPSE(#9,1.,3.)")->pointAt(pi / 2), IsAt(-2, 1, 0));
}

// The plane's axes are y and -z, hence 5 - 3 = 2 for the height. In the last case the middle
// weight of 3 gives (0.25 + 1.5) / (0.25 + 1.5 + 0.25) = 0.875.
TEST_F(Compounds, SurfacesLieWhereTheirRecordsSay) {
    const struct {
        std::string record;
        double u, v;
        KyGePoint3d expected;
    } cases[] = {
        {"IFCPLANE(#8)", 2, 3, {0, 2, 2}},
        {"IFCCYLINDRICALSURFACE(#7,2.)", pi / 2, 3, {0, 2, 8}},
        {splineSurface("((#1,#4),(#2,#4),(#3,#4))"), 0.5, 2, {0.375, 0.375, 2.5}},
        {splineSurface("((#1,#4),(#2,#4),(#3,#4))", ",((1.,1.),(3.,1.),(1.,1.))"),
         0.5,
         0,
         {0.875, 0.875, 0}},
    };
    for (const auto& [record, u, v, expected] : cases) {
        const auto compound = KyIfcSurface::cast(compoundOf(record).get());
        ASSERT_TRUE(compound) << record;
        EXPECT_THAT(compound->surface().pointAt(u, v), IsNear(expected)) << record;
    }
}

// Several records have totals that look right, so a check of sums alone would accept them:
// multiplicities 9 and -3 add up to the 6 knots needed, and rows of 2, 1 and 3 to the 6 points of
// a full grid. The huge degree also matches its knot count, 2000000000 + 3 + 1. Records that refer
// to #100 contain themselves and must not recurse for ever.
TEST_F(Compounds, OtherEntitiesAndInconsistentDataHaveNone) {
    for (const std::string& record : std::initializer_list<std::string>{
             "IFCCARTESIANPOINT((0.,0.))",
             "IFCSPHERICALSURFACE(#7,1.)",
             "IFCOFFSETCURVE2D(#12,1.,.F.)",
             "IFCPLANE($)",
             "IFCPLANE(#100)",
             "IFCCIRCLE(#7,$)",
             "IFCCYLINDRICALSURFACE(#7,-1.)",
             "IFCLINE(#1,#5)",
             "IFCPOLYLINE((#1))",
             "IFCPOLYLINE((#1,#5))",
             "IFCTRIMMEDCURVE(#11,(),(#1),.T.,$)",
             trimmed("#100", 0, 1),
             splineCurve("2,(#1,#2,#3)", "(3,2),(0.,1.)"),
             splineCurve("2,(#1,#2,#3)", "(3,3),(0.,1.,2.)"),
             splineCurve("2,(#1,#2,#3)", "(3,3),(1.,0.)"),
             splineCurve("2,(#1,#2,#3)", "(9,-3),(0.,1.)"),
             splineCurve("2000000000,(#1,#2,#3)", "(2000000000,4),(0.,1.)"),
             splineCurve("-9,(#1,#2,#3)", "(),()"),
             splineCurve("2,(#1,#2,#3)", "(3,3),(0.,1.)", ",$"),
             splineSurface("$"),
             splineSurface("((#1,#4),(#2),(#3,#4,#4))"),
             splineSurface("((#1,#4),(#2,#4),(#3,#4))", ",((1.,1.),(1.),(1.,1.,1.))"),
         })
        EXPECT_FALSE(compoundOf(record)) << record;

    // The unit's factor is now measured in the unit itself, #53 to #54 and back, so resolving it
    // has to stop without an answer.
    Records unitInTermsOfItself = kInDegrees;
    unitInTermsOfItself[54] = "IFCMEASUREWITHUNIT(IFCPLANEANGLEMEASURE(1.),#53)";
    EXPECT_FALSE(compoundOf(trimmed("#12", 0, 1), unitInTermsOfItself));
}

TEST_F(Compounds, OneLivesWithItsInstanceAndMayOutliveIt) {
    const KyIfcCompoundPtr compound = compoundOf("IFCADVANCEDBREPWITHVOIDS($,$)");
    ASSERT_TRUE(KyIfcAdvancedBrep::cast(compound.get()));
    EXPECT_EQ(KyIfcEntity::asCompound(entityOf(model, 100)), compound);
    EXPECT_EQ(compound->id(), model->findInstance(100));

    const KyIfcFilePtr file = compound->owningIfcFile();
    const KyDAI::ModelPtr other = modelOf(kParts);
    // A file finds entities of its own model only; the same number in another model yields
    // nothing.
    EXPECT_EQ(file->get(model->findInstance(1)).get(), entityOf(model, 1));
    EXPECT_FALSE(file->get(other->findInstance(1)));

    // Drops the last hold on the model here. The compound and the file remain usable objects, but
    // their ways back to the data now answer null.
    model = nullptr;
    EXPECT_EQ(compound->entity(), nullptr);
    EXPECT_EQ(compound->owningIfcFile(), nullptr);
    EXPECT_FALSE(file->getModel(SdaiAccessMode::ReadOnly));
}

} // namespace
} // namespace KyIfc
