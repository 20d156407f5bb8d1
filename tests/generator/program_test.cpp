// The generator as the build runs it.

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

#include "express/parser.h"
#include "generator/files.h"

namespace {

namespace fs = std::filesystem;
using generator::readFile;
using testing::HasSubstr;

// The exit status. What it has to say goes into the file "errors".
int generate(const std::string& schema, const std::string& folder) {
    // The folder is left unquoted, which lets a test pass two arguments by putting a space in it.
    // Each run starts the file "errors" afresh.
    const std::string command = "'" BRISANE_BIN_DIR "/brisane_generator' '" + schema +
                                "' '" BRISANE_GENERATOR_DATA "' " + folder + " 4 2 2>errors";
    return WEXITSTATUS(std::system(command.c_str()));
}

TEST(Generator, EmbedsTheSchemaAndOnASecondRunRewritesOnlyWhatHasChanged) {
    fs::remove_all("out");
    ASSERT_EQ(generate(BRISANE_SCHEMA_FILE, "out"), 0);

    std::string text = readFile(BRISANE_SCHEMA_FILE);
    const express::Schema schema = express::parse(text);
    // The embedded text differs from the file in the schema's name alone, so the same replacement
    // is made here at the offset found by the parser.
    text.replace(schema.nameOffset, schema.name.size(), "BRISANE");
    EXPECT_NE(readFile("out/brisane/module/schema_text.cpp").find('(' + text + ')'),
              std::string::npos);
    EXPECT_THAT(readFile("out/brisane/properties/attachment.cpp"),
                HasSubstr("(IfcCostItem::g_pDesc, constructIfcCostItemMembers, nullptr);"));

    const fs::path edited = "out/brisane/entities/IfcWall.h";
    const std::string original = readFile(edited);
    std::ofstream(edited, std::ios::app) << "// An edit.";

    // All files get the same old time, the edited one included. After the second run, any file
    // with another time must have been written.
    const auto longAgo = fs::last_write_time(edited) - std::chrono::hours(24);
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator("out")) {
        if (entry.is_regular_file())
            fs::last_write_time(files.emplace_back(entry), longAgo);
    }
    // The schema has 879 entities, and 242 enumerations and 66 selects make 308.
    EXPECT_GT(files.size(), 879u + 308u);

    ASSERT_EQ(generate(BRISANE_SCHEMA_FILE, "out"), 0);
    // Drops the files left untouched, so that what remains is what the second run wrote.
    std::erase_if(files,
                  [&](const fs::path& file) { return fs::last_write_time(file) == longAgo; });
    EXPECT_THAT(files, testing::ElementsAre(edited));
    EXPECT_EQ(readFile(edited), original);
}

TEST(Generator, SaysWhyItFails) {
    EXPECT_EQ(generate("missing.exp", "none"), 1);
    EXPECT_THAT(readFile("errors"), HasSubstr("cannot read missing.exp"));

    std::ofstream("bad.exp") << "SCHEMA S; ENTITY A; X : Nowhere; END_ENTITY; END_SCHEMA;";
    EXPECT_EQ(generate("bad.exp", "none"), 1);
    EXPECT_THAT(readFile("errors"), HasSubstr("Nowhere"));
    // Neither an unreadable schema nor a faulty one may leave an output folder behind.
    EXPECT_FALSE(fs::exists("none"));

    std::ofstream("good.exp") << "SCHEMA S; ENTITY A; END_ENTITY; END_SCHEMA;";
    EXPECT_EQ(generate("good.exp", "good.exp"), 1); // No folder can be made there.
    // The shell splits this into two arguments, one too many for the generator, which has a
    // separate status for wrong usage.
    EXPECT_EQ(generate("good.exp", "two folders"), 2);
    EXPECT_THAT(readFile("errors"), HasSubstr("usage:"));
}

} // namespace
