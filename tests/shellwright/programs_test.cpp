// `kyhost breps` and the write_solids example, run as a user runs them.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

#include <gmock/gmock.h>

#include "shellwright/solid_check.h"
#include "shellwright/triangle.h"

namespace {

// The trailing space lets arguments be appended directly.
const std::string kBreps = BRISANE_BIN_DIR "/kyhost breps ";
const std::string kWriteSolids = BRISANE_BIN_DIR "/write_solids ";
const std::string kShared = BRISANE_SHARED_DIR;

// What a command prints, on either stream, and then whether it has failed.
std::string outputOf(const std::string& command) {
    // Standard output is redirected first, so that 2>&1 sends errors to the same file. Each call
    // overwrites that file.
    const int status = std::system((command + " >output.txt 2>&1").c_str());
    std::ostringstream output;
    output << std::ifstream("output.txt").rdbuf();
    // Any status but zero adds the suffix, so comparing with an empty string demands both silence
    // and success.
    return output.str() + (status == 0 ? "" : "(failed)");
}

TEST(Programs, WriteSolidsWritesASoundCubeAndCylinder) {
    ASSERT_EQ(outputOf(kWriteSolids + "solids.ifc"), "");
    const SavedFile file("solids.ifc");
    const auto products = file.all("IFCBUILDINGELEMENTPROXY");
    ASSERT_EQ(products.size(), 2u);
    const double volumes[] = {1, 2 * std::numbers::pi};
    for (const int i : {0, 1}) {
        // Goes from the product to its shape (6), to the shape's first representation (2, 0) and
        // to that one's first item (3, 0), which is the solid.
        const SavedFile::Value& body = file[file[(*products[i])[6]][2][0]];
        const SolidVerdict verdict = checkSolid(file, file[body[3][0]]);
        EXPECT_THAT(verdict.faults, testing::IsEmpty());
        // The volume is summed in steps, so the tolerance is relative: 0.0002 for the cube and
        // about 0.00126 for the cylinder.
        EXPECT_NEAR(verdict.volume, volumes[i], volumes[i] * 2e-4);
    }
    // Record numbers are left open. The counts fit closed solids: there are two coedges to an
    // edge, and vertices - edges + faces gives 8 - 12 + 6 = 2 and 2 - 3 + 3 = 2.
    EXPECT_THAT(outputOf(kBreps + "solids.ifc"),
                testing::MatchesRegex("#[0-9]+ faces 6 loops 6 coedges 24 edges 12 vertices 8\n"
                                      "#[0-9]+ faces 3 loops 3 coedges 6 edges 3 vertices 2\n"));
}

TEST(Programs, WrittenSolidsFitTheSchema) {
    const std::string stepcheck = kShared + "/tools/stepcheck.py";
    if (!std::filesystem::exists(stepcheck))
        GTEST_SKIP() << "needs " << stepcheck;
    ASSERT_EQ(outputOf(kWriteSolids + "checked.ifc"), "");
    EXPECT_EQ(outputOf(stepcheck + " valid checked.ifc"), "0 problems\n");
}

TEST(Programs, BrepsWalksThePublishedSolids) {
    if (!std::filesystem::exists(kShared + "/models"))
        GTEST_SKIP() << "needs " << kShared << "/models";
    EXPECT_EQ(outputOf(kBreps + kShared + "/models/cube-advanced-brep.ifc"),
              "#180 faces 6 loops 6 coedges 24 edges 12 vertices 8\n");
    // Six loops on five faces: one face has a second bound.
    EXPECT_EQ(outputOf(kBreps + kShared + "/models/basin-advanced-brep.ifc"),
              "#612 faces 5 loops 6 coedges 12 edges 6 vertices 4\n");
}

TEST(Programs, BrepsReportsOneThatIsBrokenAndGoesOn) {
    // #30 comes after the broken #29, so its counts show that the walk went on, while the suffix
    // shows that the program still ends with a failure.
    const Records more = {{29, "IFCADVANCEDBREP(#1)"}, {30, "IFCADVANCEDBREP(#27)"}};
    std::ofstream("broken.ifc") << stepTextOf(more, kTriangle);
    EXPECT_THAT(outputOf(kBreps + "broken.ifc"),
                testing::MatchesRegex("#28 faces 2 loops 2 coedges 6 edges 3 vertices 3\n"
                                      "broken.ifc: #29: .*\\(error 20\\)\n"
                                      "#30 faces 2 .*\\(failed\\)"));
}

} // namespace
