// The program as a shell sees it.

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "support/step_text.h"

namespace {

using namespace step_text;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::MatchesRegex;
using testing::StartsWith;
namespace fs = std::filesystem;

// The exit status, standard output and standard error.
using Outcome = std::tuple<int, std::string, std::string>;

// The parentheses make the redirections cover a whole list or pipeline, while a redirection inside
// the command still wins for its own part. Both files lie in the current folder and are
// overwritten by each call. A status of -1 means that the shell did not exit normally.
Outcome shell(const std::string& command) {
    const int status = std::system(("(" + command + ") >output.txt 2>errors.txt").c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile("output.txt"),
            readFile("errors.txt")};
}

// `before` stands in front of the program's name.
Outcome kyhost(const std::string& arguments, const std::string& before = "") {
    // What stands in front may be a pipeline, a shell command with its semicolon or a program that
    // runs this one. The single quotes keep a path with spaces in one piece.
    return shell(before + " '" BRISANE_BIN_DIR "/kyhost' " + arguments);
}

const Outcome kSilentSuccess{0, "", ""};

TEST(Kyhost, ExplainsItself) {
    EXPECT_THAT(kyhost("--help"), FieldsAre(0, StartsWith("usage: kyhost"), ""));
    EXPECT_THAT(kyhost("--version"), FieldsAre(0, MatchesRegex("kyhost [0-9.]+\n"), ""));
    // Wrong usage gives status 2 and prints to standard error, where --help prints to standard
    // output. An extra word after --help is wrong usage too.
    for (const char* arguments : {"", "info", "info a b", "copy a", "paint a", "--help me"})
        EXPECT_THAT(kyhost(arguments), FieldsAre(2, "", StartsWith("usage: kyhost"))) << arguments;
}

TEST(Kyhost, CountsInstancesByEntityAndPassesWarningsOn) {
    writeFile("in.ifc", fileWith("#5=IFCVERTEX();#2=IFCLOOP();#9=IFCVERTEX();\n"
                                 "#1=IFCSIUNIT(#2,$,$,$);"));
    EXPECT_EQ(kyhost("info in.ifc"),
              Outcome(0, "schema: IFC4\ninstances: 4\nIfcLoop 1\nIfcSIUnit 1\nIfcVertex 2\n",
                      "in.ifc:7: #1 IfcSIUnit.Dimensions: "
                      "the attribute is derived, so its value is dropped\n"));
}

TEST(Kyhost, CopiesOntoItsInputAndThroughPipes) {
    const std::string saved = fileWith("#1=IFCLOOP();");
    writeFile("in.ifc", fileWith("#1 = IfcLoop ();"));
    // Both ends are pipes, which can be neither rewound nor replaced by another file. The status
    // is that of the last cat, so it is the empty error output that speaks for the copy.
    EXPECT_EQ(kyhost("copy /dev/stdin /dev/stdout | cat", "cat in.ifc |"), Outcome(0, saved, ""));
    // The input has to be read completely before the output takes its place.
    EXPECT_EQ(kyhost("copy in.ifc in.ifc"), kSilentSuccess);
    EXPECT_EQ(readFile("in.ifc"), saved);
}

TEST(Kyhost, ShowsEachKindOfValueAsAFileHasItButReadably) {
    // Record #7 gives #6 its IsDecomposedBy, so the file tests inverses as well. The \X\0A in #1
    // has to stay encoded when shown, or the value would break over two lines.
    writeFile("in.ifc", fileWith(R"step(
        #1=IFCPROPERTYLISTVALUE('T\X2\00FC\X0\r','it''s a\\b\X\0Ac',(IFCLABEL('\X\E4'),IFCREAL(1.E-6)),#2);
        #2=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);
        #3=IFCBLOBTEXTURE(.T.,.F.,$,$,('a','b'),'',"0FF");
        #4=IFCTRIANGULATEDFACESET($,((0.,1.5),(2.)),$,((1,2,3)),(4));
        #5=IFCCOMPOSITECURVE((#2,#1),.U.);
        #6=IFCSPACE('0123456789012345678901',$,$,$,$,$,$,$,$,$,3.);
        #7=IFCRELAGGREGATES('a',$,$,$,#6,(#8,#9));#8=IFCLOOP();#9=IFCLOOP();
        #10=IFCMEASUREWITHUNIT(IFCINTEGER(7),$);
        #20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-5,#21,$);
        #21=IFCAXIS2PLACEMENT3D(#22,$,$);#22=IFCCARTESIANPOINT((0.,0.,0.));
        #23=IFCGEOMETRICREPRESENTATIONSUBCONTEXT('Axis','Model',*,*,*,*,#20,$,.MODEL_VIEW.,$);)step"));
    // A passage that starts with a line break matches a name only at the start of its line. The
    // stars of #2 and #23 are shown as $, like a value that is not set.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {1,
         {"#1 IfcPropertyListValue\nHasExternalReferences: ()\nName: 'Tür'\n",
          "\nDescription: 'it''s a\\\\b\\X\\0Ac'\n",
          "\nListValues: (IFCLABEL('ä'),IFCREAL(1.E-6))\nUnit: #2\n"}},
        {2, {"\nDimensions: $\nUnitType: .LENGTHUNIT.\nPrefix: $\nName: .METRE.\n"}},
        {3,
         {"\nRepeatS: .T.\nRepeatT: .F.\nMode: $\nTextureTransform: $\nParameter: ('a','b')\n",
          "\nRasterFormat: ''\nRasterCode: \"0FF\"\n"}},
        {4, {"\nNormals: ((0.,1.5),(2.))\nClosed: $\nCoordIndex: ((1,2,3))\nPnIndex: (4)\n"}},
        {5, {"\nSegments: (#2,#1)\nSelfIntersect: .U.\n"}},
        {6,
         {"\nGlobalId: '0123456789012345678901'\n", "\nIsDecomposedBy: (#8,#9)\n",
          "\nElevationWithFlooring: 3.\n"}},
        {10, {"\nValueComponent: IFCINTEGER(7)\nUnitComponent: $\n"}},
        {20, {"\nWorldCoordinateSystem: #21\nTrueNorth: $\n"}},
        {23, {"\nWorldCoordinateSystem: $\nTrueNorth: $\n", "\nParentContext: #20\n"}},
    };
    for (const auto& [number, passages] : cases) {
        const Outcome outcome = kyhost("show in.ifc " + std::to_string(number));
        for (const std::string& passage : passages)
            EXPECT_THAT(outcome, FieldsAre(0, testing::HasSubstr(passage), ""));
    }
    // 11 is absent from the file, and 1x must not pass as 1.
    for (const std::string number : {"11", "1x"}) {
        EXPECT_EQ(kyhost("show in.ifc " + number),
                  Outcome(1, "", "in.ifc: there is no instance number " + number + '\n'));
    }
}

TEST(Kyhost, ShowsTheSampleWallWithItsOpeningAndItsStorey) {
    const std::string file = BRISANE_SHARED_DIR "/models/wall-with-window.ifc";
    if (!fs::exists(file))
        GTEST_SKIP() << "needs " << file;

    const auto [status, output, errors] = kyhost("show '" + file + "' 45");
    EXPECT_EQ(status, 0) << errors;
    // One line for the heading and 34 for the attributes, inverses included.
    EXPECT_EQ(std::ranges::count(output, '\n'), 1 + 34);
    // Here .* also runs across line ends, so the pattern fixes the heading, the two inverses and
    // their order, and leaves the lines between them open.
    EXPECT_THAT(output, MatchesRegex("#45 IfcWall\nGlobalId: .*\nHasOpenings: \\(#85\\)\n"
                                     ".*\nContainedInStructure: \\(#44\\)\n.*"));
}

TEST(Kyhost, ReportsBadInputAndWritesNothing) {
    emptyFolder("out");
    writeFile("in.ifc", fileWith("#12=IFCWALL($,$,1,$,$,$,$,$,$);"));
    // Both commands read the whole model first, so they refuse it with the same message.
    const Outcome refusal{1, "", "in.ifc:6: #12 IfcWall.Name: expected a string, found a number\n"};
    EXPECT_EQ(kyhost("info in.ifc"), refusal);
    EXPECT_EQ(kyhost("copy in.ifc out/new.ifc"), refusal);
    EXPECT_EQ(kyhost("copy absent.ifc out/new.ifc"),
              Outcome(1, "", "absent.ifc: No such file or directory\n"));
    // Neither an empty file nor a temporary one may stay behind.
    EXPECT_THAT(namesIn("out"), ElementsAre());
}

TEST(Kyhost, NamesTheLineWhereAStringIsLeftOpenAndKeepsTheOldFile) {
    writeFile("in.ifc",
              fileWith("#1=IFCLOOP();\n\n\n#2=IFCMONETARYUNIT('open);\n#3=IFCLOOP();\n\n"));
    writeFile(emptyFolder("out") / "old.ifc", "old");
    EXPECT_EQ(
        kyhost("copy in.ifc out/old.ifc"),
        Outcome(1, "",
                "in.ifc:9: #2 IfcMonetaryUnit.Currency: the file ends early, inside a string\n"));
    EXPECT_EQ(readFile("out/old.ifc"), "old");
    EXPECT_THAT(namesIn("out"), ElementsAre("old.ifc"));
}

// Each test tries to replace old.ifc and fails. The checks in the destructor then run for every
// test, also for one that was skipped.
class FailedWrite : public testing::Test {
protected:
    FailedWrite() {
        writeFile("in.ifc", fileWith("#1=IFCMATERIAL('" + std::string(10000, 'a') + "',$,$);"));
        writeFile(emptyFolder("out") / "old.ifc", "old");
    }

    ~FailedWrite() override {
        // A test may end while the folder is still read-only, and the next one has to be able to
        // empty it.
        fs::permissions("out", fs::perms::owner_all);
        EXPECT_EQ(readFile("out/old.ifc"), "old");
        EXPECT_THAT(namesIn("out"), ElementsAre("old.ifc"));
    }
};

TEST_F(FailedWrite, ForLackOfRoom) {
    // The limit counts blocks of 512 or 1024 bytes, depending on the shell, so it is 4 KiB at most
    // and the 10000 letters exceed it. The system also sends SIGXFSZ, which ends a process by
    // default, so the message appears only if the program survives the signal.
    EXPECT_EQ(kyhost("copy in.ifc out/old.ifc", "ulimit -f 4;"),
              Outcome(1, "", "out/old.ifc: File too large\n"));
    EXPECT_EQ(kyhost("copy in.ifc /dev/full"),
              Outcome(1, "", "/dev/full: No space left on device\n"));
    // This redirection is inside the parentheses of shell, so it wins over output.txt.
    EXPECT_EQ(kyhost("info in.ifc >/dev/full"),
              Outcome(1, "", "kyhost: cannot write to standard output\n"));
}

// A disk that is full before the copy starts: a small file system of its own, private to the shell.
TEST_F(FailedWrite, OnAFullDisk) {
    const std::string privately = "unshare --map-root-user --mount sh -c ";
    // A trial run: the mount is private to that shell and disappears with it, so the real attempt
    // below starts afresh.
    if (shell(privately + "'mount -t tmpfs -o size=4k tmpfs out'") != kSilentSuccess)
        GTEST_SKIP() << "no file system can be mounted here";
    // The file system has room for a single page of 4 KiB, which old.ifc takes up. The single
    // quotes leave $? to the inner shell, so " 1" is the status of the copy, while the 0 is that
    // of the final cat. The mount hides the outer folder, which stays as it was.
    EXPECT_EQ(shell(privately + "'mount -t tmpfs -o size=4k tmpfs out && printf old >out/old.ifc"
                                " && { \"" BRISANE_BIN_DIR "/kyhost\" copy in.ifc out/old.ifc;"
                                " echo \" $?\"; ls -A out; cat out/old.ifc; }'"),
              Outcome(0, " 1\nold.ifc\nold", "out/old.ifc: No space left on device\n"));
}

TEST_F(FailedWrite, ToWhatCannotBeAFile) {
    EXPECT_EQ(kyhost("copy in.ifc out"), Outcome(1, "", "out: Is a directory\n"));
    EXPECT_EQ(kyhost("copy in.ifc out/absent/new.ifc"),
              Outcome(1, "", "out/absent/new.ifc: No such file or directory\n"));
}

TEST_F(FailedWrite, ForLackOfPermission) {
    // Root passes over permission bits by the capability dac_override. Taking it out of the
    // bounding set keeps it from the program that setpriv starts.
    const std::string unprivileged = geteuid() == 0 ? "setpriv --bounding-set=-dac_override" : "";
    // The folder and the file are tried separately. Renaming onto a read-only file needs only a
    // writable folder, so the second case fails only if the file's own permission is respected.
    for (const char* path : {"out", "out/old.ifc"}) {
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_exec);
        if (shell(unprivileged + " test ! -w " + path) != kSilentSuccess)
            GTEST_SKIP() << "permissions cannot be made to count here";
        EXPECT_EQ(kyhost("copy in.ifc out/old.ifc", unprivileged),
                  Outcome(1, "", "out/old.ifc: Permission denied\n"));
        // The folder has to be writable again before the file's turn, or the file would be refused
        // for the wrong reason.
        fs::permissions(path, fs::perms::owner_all);
    }
}

TEST(Kyhost, CopiesEachSampleModelWithNothingLost) {
    const fs::path shared = BRISANE_SHARED_DIR;
    const fs::path checker = shared / "tools/stepcheck.py";
    if (!fs::exists(shared / "models") || !fs::exists(checker))
        GTEST_SKIP() << "needs the sample models and their checker in " << shared;

    int models = 0;
    for (const auto& entry : fs::directory_iterator(shared / "models")) {
        const fs::path& model = entry.path();
        if (model.extension() != ".ifc")
            continue;
        SCOPED_TRACE(model);
        ++models;
        const std::string original = "'" + model.string() + "'";
        EXPECT_EQ(kyhost("copy " + original + " first.ifc"), kSilentSuccess);
#ifndef BRISANE_SANITIZED // The checker is slow, and would see the same bytes again.
        EXPECT_EQ(shell("python3 '" + checker.string() + "' same " + original + " first.ifc"),
                  Outcome(0, "0 problems\n", ""));
#endif
        // A copy of a copy must be the same byte for byte, so saving has settled after the first
        // time.
        EXPECT_EQ(kyhost("copy first.ifc second.ifc"), kSilentSuccess);
        EXPECT_TRUE(readFile("first.ifc") == readFile("second.ifc"));
    }
    // Without this, a folder that holds no models would pass.
    EXPECT_GT(models, 0);
}

} // namespace
