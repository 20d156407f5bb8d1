// What edited models are saved as, and that a file is replaced whole or not at all.

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <limits>

#include "host/sdai/dai_exception.h"
#include "host/sdai/values/enum.h"
#include "host/sdai/values/select.h"
#include "step_test.h"

namespace {

using namespace step_text;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

class Saver : public StepTest {
protected:
    // The members are initialized before this body runs, so the folder already exists. The text
    // "old" marks a file that no save has replaced.
    Saver() { writeFile(m_file, "old"); }

    const fs::path m_folder = emptyFolder("saved");
    const fs::path m_file = m_folder / "model.ifc";
};

KyDAI::ApplicationInstance& instance(const KyDAI::ModelPtr& model, int number) {
    return *model->findInstance(number).instance();
}

// The attribute must hold a select, as the pointer is dereferenced unchecked. The result points at
// the member itself, so assigning through it changes the instance.
KyDAI::Select* valueOf(KyDAI::ApplicationInstance& instance, const char* attribute) {
    return *instance.getAttr(attribute).getIf<KyDAI::Select*>();
}

// A select of no schema type takes any type name and any value.
template <class Set>
KyDAI::Select untyped(const char* typeName, Set set) {
    KyDAI::Select value;
    EXPECT_TRUE(value.underlyingTypeName(KyAnsiString(typeName)));
    EXPECT_TRUE(set(value));
    return value;
}

// A select of its attribute's own type, started on a member of the client's choosing.
template <class Set>
KyDAI::Select startedOn(KyDAI::Select value, const char* typeName, KyDAI::ValueKind kind, Set set) {
    // Name and kind are given separately and may disagree: IfcLabel started as an Integer accepts
    // setInt32(5). The value is a copy, so the select it came from keeps its own.
    value.startValueOf(KyDAI::MemberType::of(typeName, kind));
    EXPECT_TRUE(set(value));
    return value;
}

// What generic access refuses, a client's code can still put into the member: an enumeration, a
// select, or the first of a list of selects.
void putIntoMember(const KyRxValue& member, const KyRxValue& value) {
    // The member arrives as a pointer into the instance, so writing through it changes the model.
    // The new value is a pointer for an enumeration but a select held by value.
    KyDAI::Enum* const* item = member.getIf<KyDAI::Enum*>();
    KyDAI::Enum* const* otherItem = value.getIf<KyDAI::Enum*>();
    KyDAI::Select* const* select = member.getIf<KyDAI::Select*>();
    const KyDAI::Select* otherSelect = value.getIf<KyDAI::Select>();
    KyDAI::Aggr* list = nullptr;
    if (item && otherItem)
        **item = **otherItem;
    else if (select && otherSelect)
        **select = *otherSelect;
    else if (otherSelect && member >> list && list)
        list->putByIndex(0, *otherSelect);
    else
        ADD_FAILURE() << "the value cannot be put into the member";
}

TEST_F(Saver, NamesThePublishedSchemaInANewFileUnlessItWasMadeAsIfc4) {
    const auto newFile = [](const char* schema) {
        return save(*KyDAI::Model::createObject("new", schema));
    };
    EXPECT_THAT(newFile("BRISANE"), HasSubstr("FILE_SCHEMA(('IFC4X3_RC1'));"));
    EXPECT_THAT(newFile("IFC4"), HasSubstr("FILE_SCHEMA(('IFC4'));"));
    // A file naming the published schema loads and saves as the same text that a new model of that
    // name gives.
    EXPECT_EQ(save(*load(newFile("BRISANE"))), newFile("IFC4X3_RC1"));
}

TEST_F(Saver, LeavesNoReferenceToAnErasedInstance) {
    const KyDAI::ModelPtr model = load(
        fileWith("#1=IFCLOOP();#2=IFCLOOP();#3=IFCEDGE(#1,#2);#4=IFCMEASUREWITHUNIT($,#1);"
                 "#5=IFCPOLYLINE((#1,#2,#1,#2));#6=IFCOPENSHELL((#1));"
                 "#7=IFCUNITASSIGNMENT((#1,#2));"
                 "#8=IFCBSPLINESURFACEWITHKNOTS($,$,((#1),(#2,#1)),$,$,$,$,$,$,$,$,$);"
                 "#9=IFCRELDEFINESBYPROPERTIES($,$,$,$,$,IFCPROPERTYSETDEFINITIONSET((#1,#2)));"));
    // The cases cover single references, a list that names the instance twice, a list left empty,
    // nested lists, and a list inside a select.
    model->eraseEntityInstance(model->findInstance(1));
    // Single references become $, while lists close up: (#1,#2,#1,#2) leaves (#2,#2). A list that
    // loses its last member stays as (), and an inner list keeps its place in the outer one.
    EXPECT_EQ(savedRecords(*model),
              "#2=IFCLOOP();\n#3=IFCEDGE($,#2);\n#4=IFCMEASUREWITHUNIT($,$);\n"
              "#5=IFCPOLYLINE((#2,#2));\n#6=IFCOPENSHELL(());\n"
              "#7=IFCUNITASSIGNMENT((#2));\n"
              "#8=IFCBSPLINESURFACEWITHKNOTS($,$,((),(#2)),$,$,$,$,$,$,$,$,$);\n"
              "#9=IFCRELDEFINESBYPROPERTIES($,$,$,$,$,IFCPROPERTYSETDEFINITIONSET((#2)));");
}

// The entity derives the Operator that it inherits, so no value of the member is ever saved.
TEST_F(Saver, WritesTheOperatorOfAMirroredProfileAsDerivedWhateverItHolds) {
    const std::string records = "#1=IFCCARTESIANPOINT((0.,0.));\n"
                                "#2=IFCCARTESIANTRANSFORMATIONOPERATOR2D($,$,#1,$);\n"
                                "#3=IFCCIRCLEPROFILEDEF(.AREA.,$,$,1.);\n"
                                "#4=IFCMIRROREDPROFILEDEF(.AREA.,$,#3,*,$);";
    const KyDAI::ModelPtr model = load(fileWith(records));
    ASSERT_TRUE(instance(model, 4).putAttr("operator", model->findInstance(2)));
    // Proves that the member holds the reference. Otherwise the * in the saved record could simply
    // come from an empty member.
    ASSERT_TRUE(instance(model, 4).testAttr("operator"));
    EXPECT_EQ(savedRecords(*model), records);

    const fs::path stepcheck = BRISANE_SHARED_DIR "/tools/stepcheck.py";
    // The comparison above has already been made, so skipping gives up only the second opinion of
    // the script.
    if (!fs::exists(stepcheck))
        GTEST_SKIP() << "needs " << stepcheck;
    writeFile(m_file, save(*model));
    // std::system returns 0 only if the command ran and exited with 0.
    EXPECT_EQ(std::system((stepcheck.string() + " valid " + m_file.string()).c_str()), 0);
}

TEST_F(Saver, RefusesWhatNoFileCanHoldAndKeepsTheOldFile) {
    // Each record offers an attribute for one or more of the cases below and can be saved as it
    // stands, so a refusal comes from the value that the case puts in.
    const std::string file = fileWith(
        "#1=IFCVECTOR($,$);#2=IFCBLOBTEXTURE($,$,$,$,$,$,$);#3=IFCGROUP('',$,$,$,$);"
        "#4=IFCPIXELTEXTURE($,$,$,$,$,$,$,$,$);#5=IFCPROPERTYSINGLEVALUE('p',$,IFCBINARY(\"0F\"),$);"
        "#6=IFCTABLEROW((IFCLABEL('a')),$);#7=IFCIMPACTPROTECTIONDEVICE('',$,$,$,$,$,$,$,$);"
        "#8=IFCINDEXEDPOLYCURVE($,(IFCLINEINDEX((1,2))),.F.);#9=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);"
        "#10=IFCFACILITYPART('',$,$,$,$,$,$,$,$,$,$);");
    // Supplies values that belong to another model. Some cases hold pointers into it, so it has to
    // outlive them and stay unchanged until the loop is over.
    const KyDAI::ModelPtr other = load(file);
    const KyDAI::Select ifcValue = *valueOf(instance(other, 5), "nominalvalue");
    // The copy keeps its type, IfcBinary, while its text is emptied. That gives a typed value
    // whose type is admitted but whose content cannot be written.
    KyDAI::Select emptyBinary = ifcValue;
    ASSERT_TRUE(emptyBinary.setString(""));
    KyDAI::Aggr* segments = nullptr;
    ASSERT_TRUE(instance(other, 8).getAttr("segments") >> segments);
    // A genuine IfcLineIndex, taken from an attribute that admits it, to be put where it is not
    // admitted.
    const KyDAI::Select lineIndex = segments->getByIndex<KyDAI::Select>(0);
    const auto label = [](KyDAI::Select& value) { return value.setString("b"); };
    const auto wall = [](KyDAI::Select& value) { return value.setString("x"); };
    using enum KyDAI::ValueKind;
    const std::string notAdmitted =
        "a typed value whose type the select does not admit cannot be written";
    // A BINARY starts with a digit from 0 to 3 for its unused bits, so "0F" is valid and "4F" is
    // not. A type name is written without quotes, so one containing ");" and a line break would
    // add records of its own. The first GlobalId has 22 bytes, but its last would come back as
    // two, making 23; the second would come back as 44.
    const struct {
        int number;
        const char* attribute;
        KyRxValue value;
        std::string message;
    } cases[] = {
        {1, "magnitude", -std::numeric_limits<double>::infinity(),
         "#1 IfcVector.Magnitude: an infinite REAL cannot be written"},
        {1, "orientation", other->findInstance(2),
         "#1 IfcVector.Orientation: a reference into another model cannot be written"},
        {2, "rastercode", KyAnsiString("0\");"),
         "#2 IfcBlobTexture.RasterCode: a BINARY that is not hexadecimal cannot be written"},
        {2, "rastercode", KyAnsiString(""),
         "#2 IfcBlobTexture.RasterCode: a BINARY that does not start with the count of its unused "
         "bits cannot be written"},
        {2, "rastercode", KyAnsiString("4F"),
         "#2 IfcBlobTexture.RasterCode: a BINARY that does not start with the count of its unused "
         "bits cannot be written"},
        {4, "pixel", KyArray<KyAnsiString>{"0F", ""},
         "#4 IfcPixelTexture.Pixel: a BINARY that does not start with the count of its unused bits "
         "cannot be written"},
        {5, "nominalvalue", emptyBinary,
         "#5 IfcPropertySingleValue.NominalValue: a BINARY that does not start with the count of "
         "its unused bits cannot be written"},
        {5, "nominalvalue",
         untyped("IfcLabel('a'),$);\n#99=IfcWall('',$,'x',$,$,$,$,$,$);\n"
                 "#98=IfcPropertySingleValue('q',$,IfcLabel",
                 label),
         "#5 IfcPropertySingleValue.NominalValue: " + notAdmitted},
        {5, "nominalvalue", untyped("my label", label),
         "#5 IfcPropertySingleValue.NominalValue: " + notAdmitted},
        {6, "rowcells", lineIndex, "#6 IfcTableRow.RowCells: " + notAdmitted},
        {5, "nominalvalue",
         untyped("IfcLabel", [](KyDAI::Select& value) { return value.setInt32(5); }),
         "#5 IfcPropertySingleValue.NominalValue: a typed value that is not of its type's kind "
         "cannot be written"},
        {7, "predefinedtype",
         untyped("IfcVibrationDamperTypeEnum",
                 [](KyDAI::Select& value) { return value.setEnumeration("a b"); }),
         "#7 IfcImpactProtectionDevice.PredefinedType: an item that its enumeration does not have "
         "cannot be written"},
        {9, "unittype", instance(other, 9).getAttr("name"),
         "#9 IfcSIUnit.UnitType: an item that its enumeration does not have cannot be written"},
        {5, "nominalvalue", startedOn(ifcValue, "IfcWall", String, wall),
         "#5 IfcPropertySingleValue.NominalValue: " + notAdmitted},
        {6, "rowcells", startedOn(ifcValue, "IfcWall", String, wall),
         "#6 IfcTableRow.RowCells: " + notAdmitted},
        {5, "nominalvalue",
         startedOn(ifcValue, "IfcLabel", Integer,
                   [](KyDAI::Select& value) { return value.setInt32(5); }),
         "#5 IfcPropertySingleValue.NominalValue: a typed value that is not of its type's kind "
         "cannot be written"},
        {10, "predefinedtype",
         startedOn(*valueOf(instance(other, 10), "predefinedtype"), "IfcBridgePartTypeEnum", String,
                   [](KyDAI::Select& value) { return value.setString("not an item"); }),
         "#10 IfcFacilityPart.PredefinedType: a typed value that is not of its type's kind cannot "
         "be written"},
        // Saved as Latin-1, a byte that is not UTF-8 comes back as two.
        {3, "globalid", KyAnsiString("012345678901234567890\xC3"),
         "#3 IfcGroup.GlobalId: a text that would load as more than 22 bytes of UTF-8 cannot be "
         "written"},
        {3, "globalid", KyAnsiString(std::string(22, '\xE9')),
         "#3 IfcGroup.GlobalId: a text that would load as more than 22 bytes of UTF-8 cannot be "
         "written"},
    };
    for (const auto& each : cases) {
        // A fresh model for each case, so that the value of an earlier case cannot be the one
        // refused.
        const KyDAI::ModelPtr model = load(file);
        KyDAI::ApplicationInstance& target = instance(model, each.number);
        // Generic access turns some of these values away. They are then written straight into the
        // member, so that it is the saver that meets them.
        if (!target.putAttr(each.attribute, each.value))
            putIntoMember(target.getAttr(each.attribute), each.value);
        // The message names the file, then the instance, entity and attribute, then the reason, so
        // a user can find the value in a large model.
        EXPECT_THAT([&] { KyDAI::saveModel(*model, m_file); },
                    FailsSaying(KyResult::InvalidInput, "saved/model.ifc: " + each.message));
    }

    // A reference into the same model, in a select that admits no entity.
    *valueOf(instance(other, 5), "nominalvalue") =
        untyped("", [&](KyDAI::Select& value) { return value.setHandle(other->findInstance(1)); });
    EXPECT_THAT([&] { KyDAI::saveModel(*other, m_file); },
                FailsSaying(KyResult::InvalidInput,
                            "saved/model.ifc: #5 IfcPropertySingleValue.NominalValue: a reference "
                            "in a select that admits no entity cannot be written"));

    // Comes last, because after this the model is refused for its access mode, with another type
    // of exception, whatever its values are.
    other->setMode(SdaiAccessMode::Undefined);
    EXPECT_THROW(KyDAI::saveModel(*other, m_file), KyDAI::DaiException);

    // Nothing in this test writes the file again, so one look at the end covers every refused
    // save: the old text is intact and no temporary file remains.
    EXPECT_EQ(readFile(m_file), "old");
    EXPECT_THAT(namesIn(m_folder), ElementsAre("model.ifc"));
}

TEST_F(Saver, ReportsAStreamThatCannotBeWritten) {
    // On Linux this device opens normally and fails each write as if the disk were full. A small
    // file may fit in the stream's buffer, so the error may appear only when that is flushed.
    std::ofstream full("/dev/full");
    EXPECT_THAT([&] { KyDAI::saveModel(*load(fileWith("")), full); },
                FailsSaying(KyResult::FileError, "the stream cannot be written"));
}

TEST_F(Saver, ReplacesWhatALinkPointsAtAndKeepsItsPermissions) {
    // Owner execute is not among the permissions a new file normally gets, so a replacement that
    // did not copy them would be noticed.
    constexpr fs::perms kPermissions = fs::perms::owner_all | fs::perms::group_read;
    fs::permissions(m_file, kPermissions);
    // The target is relative and is resolved from the folder of the link, not from the current
    // directory.
    fs::create_symlink("model.ifc", m_folder / "link.ifc");

    const std::string file = fileWith("#1=IFCLOOP();");
    KyDAI::saveModel(*load(file), m_folder / "link.ifc");
    // Had the link itself been replaced, this file would still say "old".
    EXPECT_EQ(readFile(m_file), file);
    EXPECT_EQ(fs::status(m_file).permissions(), kPermissions);
    EXPECT_THAT(namesIn(m_folder), testing::UnorderedElementsAre("link.ifc", "model.ifc"));
}

// The system tells a process when its file reaches a limit, which is then the moment to kill it.
[[noreturn]] void saveUntilKilled(const KyDAI::Model& model, const fs::path& file, rlim_t bytes) {
    // Raising SIGKILL from the handler ends the process at the very write that passes the limit,
    // with no chance to clean up. It also gives the test one signal to expect in every case.
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
    KyDAI::saveModel(model, file);
    // Reached when the whole file fitted within the limit. The process still ends by the same
    // signal, now after a complete save.
    std::raise(SIGKILL);
    // raise is declared as a function that returns, so this keeps the promise of [[noreturn]].
    std::abort();
}

TEST_F(Saver, AKilledProcessLeavesTheOldFileOrTheNewOne) {
    // The long name makes the file far larger than a usual stream buffer, so that a limit of half
    // its size falls in the middle of the writing.
    const std::string file = fileWith("#1=IFCMATERIAL('" + std::string(300000, 'a') + "',$,$);");
    const KyDAI::ModelPtr model = load(file);
    // The full size must come last, as it is the one that replaces the file. The smaller limits
    // expect to find "old" still there.
    for (const std::size_t bytes :
         {std::size_t{0}, file.size() / 2, file.size() - 1, file.size()}) {
        // The statement runs in a child process, so the limit and the signal handler end with it,
        // while its changes to the folder remain to be checked.
        EXPECT_EXIT(saveUntilKilled(*model, m_file, bytes), testing::KilledBySignal(SIGKILL), "");
        // EXPECT_TRUE rather than EXPECT_EQ keeps a failure from printing 300000 characters. The
        // limit is printed instead.
        EXPECT_TRUE(readFile(m_file) == (bytes < file.size() ? "old" : file)) << bytes;
    }
}

} // namespace
