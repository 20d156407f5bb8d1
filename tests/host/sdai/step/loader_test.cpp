// What the loader accepts, warns of and refuses.

#include <algorithm>

#include "host/sdai/step/piece_size.h"
#include "step_test.h"

namespace {

using namespace step_text;
using namespace std::string_literals;
using KyDAI::kPieceSize;
using testing::ElementsAre;
using testing::IsEmpty;

using Loader = StepTest;

// Returns the message of the refusal and checks that it is a syntax error. A file that loads gives
// "no refusal" instead, so that the caller's comparison fails with a readable text; exceptions
// other than KyError pass through.
std::string refusalOf(const std::string& file) {
    try {
        load(file);
        return "no refusal";
    } catch (const KyError& error) {
        EXPECT_EQ(error.code(), KyResult::SyntaxError) << error.what();
        return error.what();
    }
}

// Each text must already be in the saver's own spelling, since it is compared with the saved
// records as it stands: ascending instance numbers, upper-case keywords and items, reals with a
// point and no needless zeros.
TEST_F(Loader, GivesBackWhatIsWrittenAsItWouldBeSaved) {
    // Several cases sit on a limit. The instance numbers 0 and 9223372036854775807 are both valid.
    // The integers run from -2147483648 to 2147483646, because 2147483647 marks an unset value.
    // The GlobalId has ten digits and six accented letters of two UTF-8 bytes each, so 10 + 12 =
    // 22 bytes fill it exactly. References may point to their own instance or to a later one, and
    // an empty list stays distinct from an unset one.
    for (const char* records : {
             "",
             "#0=IFCVERTEX();\n#9223372036854775807=IFCVERTEXPOINT(#0);",
             "#1=IFCWALL($,$,$,$,$,$,$,$,$);",
             "#1=IFCWALL('',#1,'','$','*',$,$,$,.SHEAR.);",
             "#1=IFCGROUP('0123456789\\X2\\00E900E900E900E900E900E9\\X0\\',$,$,$,$);",
             "#1=IFCCARTESIANPOINT(());\n#2=IFCCARTESIANPOINT((1.,2.,$,4.));\n#3=IFCDIRECTION($);",
             "#1=IFCDIMENSIONALEXPONENTS(-2147483648,2147483646,0,-1,1000000000,999999999,$);",
             "#1=IFCMATERIALLAYERWITHOFFSETS($,$,.U.,$,$,$,$,$,($,2.));",
             "#1=IFCMATERIALLAYERWITHOFFSETS($,$,.F.,$,$,$,$,$,(1.));",
             "#1=IFCMATERIALLAYERWITHOFFSETS($,$,.T.,$,$,$,$,$,());",
             "#1=IFCPERSON($,$,$,('a',$,'a'),$,$,$,$);",
             "#1=IFCTABLEROW((IFCLABEL('a'),$,IFCTEXT('a'),IFCLABEL($),IFCBINARY(\"0A\")),$);",
             "#1=IFCTABLEROW((IFCCOMPLEXNUMBER((1.,$)),IFCCOMPOUNDPLANEANGLEMEASURE(())),$);",
             "#1=IFCINDEXEDPOLYCURVE($,(IFCLINEINDEX((1,2)),IFCARCINDEX((2,3,2))),.F.);",
             "#1=IFCPRESENTATIONSTYLEASSIGNMENT((#1,IFCNULLSTYLE(.NULL.)));",
             "#1=IFCPIXELTEXTURE($,$,$,$,('0F'),$,$,$,(\"0FF\",\"000\"));",
             "#1=IFCBLOBTEXTURE($,$,$,$,$,'0F',\"0F\");",
             "#1=IFCPIXELTEXTURE($,$,$,$,$,$,$,$,(\"0\",\"3A\"));",
             "#1=IFCMIRROREDPROFILEDEF(.AREA.,$,#1,*,$);\n#2=IFCDERIVEDPROFILEDEF($,$,#1,$,$);",
             "#1=IFCTRIANGULATEDFACESET($,$,$,((1,2,3),(),(1,1)),$);",
             "#1=IFCPOLYLINE((#3,#2,#3));\n#2=IFCVERTEX();\n#3=IFCVERTEX();",
         }) {
        std::vector<std::string> warnings;
        EXPECT_EQ(savedRecords(*load(fileWith(records), &warnings)), records);
        EXPECT_THAT(warnings, IsEmpty()) << records;
    }
}

TEST_F(Loader, AcceptsOtherSpellingsInSilence) {
    const struct {
        // Letter case, comments, white space, leading zeros, a plus sign and a second DATA section
        // make no difference. An integer may be written as a real when its value is whole: 1.5E1
        // is read as 15, while 1.5 is refused in RefusesBadRecords.
        const char* read;
        // Records come out in the order of their numbers. A set is sorted and loses its
        // duplicates, so (3,1,3,2) becomes (1,2,3) and (#10,#9,#10) becomes (#9,#10). The list of
        // a polyline keeps duplicates but drops an unset reference, so (#1,$,#1) becomes (#1,#1).
        // An unset list within a list of lists becomes an empty one.
        const char* saved;
    } cases[] = {
        {"#1=IFCSIUNIT($,$,$,$);", "#1=IFCSIUNIT(*,$,$,$);"},
        {"#1=IFCMIRROREDPROFILEDEF($,$,$,$,$);", "#1=IFCMIRROREDPROFILEDEF($,$,$,*,$);"},
        {"#1=IFCDIRECTION((1,-2,+3,-0,1e2,007.50));", "#1=IFCDIRECTION((1.,-2.,3.,0.,100.,7.5));"},
        {"#1=IFCINDEXEDPOLYGONALFACE((0.0,-3.,1.5E1,+4,00000000005));",
         "#1=IFCINDEXEDPOLYGONALFACE((0,-3,15,4,5));"},
        {"#1=IfcSiUnit(*,.lengthunit.,$,.Metre.);", "#1=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);"},
        {"#1=ifctablerow((ifclogical(.u.),IfcBinary(\"0af\")),.t.);",
         "#1=IFCTABLEROW((IFCLOGICAL(.U.),IFCBINARY(\"0AF\")),.T.);"},
        {"\t#007 /**/=/* ' */ IFCTABLEROW\r\n( ( IFCREAL /***/ ( 1. ) , $ /* ) */ ) , $ ) ;",
         "#7=IFCTABLEROW((IFCREAL(1.),$),$);"},
        {"#2=IFCVERTEX();ENDSEC;DATA;#1=IFCLOOP();", "#1=IFCLOOP();\n#2=IFCVERTEX();"},
        {"#1=IFCRECURRENCEPATTERN($,(3,1,3,2),$,$,$,$,$,$);",
         "#1=IFCRECURRENCEPATTERN($,(1,2,3),$,$,$,$,$,$);"},
        {"#10=IFCUNITASSIGNMENT((#10,#9,#10));#9=IFCOPENSHELL((#10,#9,#10));",
         "#9=IFCOPENSHELL((#9,#10));\n#10=IFCUNITASSIGNMENT((#9,#10));"},
        {"#1=IFCPOLYLINE((#1,$,#1));", "#1=IFCPOLYLINE((#1,#1));"},
        {"#1=IFCTEXTUREVERTEXLIST($);", "#1=IFCTEXTUREVERTEXLIST(());"},
        {"#1=IFCTEXTUREVERTEXLIST(((1.),$));", "#1=IFCTEXTUREVERTEXLIST(((1.),()));"},
    };
    for (const auto& [read, saved] : cases) {
        std::vector<std::string> warnings;
        EXPECT_EQ(savedRecords(*load(fileWith(read), &warnings)), saved);
        EXPECT_THAT(warnings, IsEmpty()) << read;
    }
}

TEST_F(Loader, KeepsTheHeaderWhateverItsLayout) {
    // The text starts with a UTF-8 byte order mark, which is skipped, and the lone byte E9 is read
    // as the Latin-1 letter with that code. Keywords are matched in any case. The schema name is
    // the first string of FILE_SCHEMA.
    const KyDAI::ModelPtr model = load("\xEF\xBB\xBF/* first */iso-10303-21;\r\nheader;\r\n"
                                       "file_name ( 'caf\xE9' , ( ) , ( $ , -1.50 ) ) ;\r\n"
                                       "FILE_SCHEMA (('Ifc4x3_RC1', 'OTHER'));\r\n"
                                       "!OWN(KIND(.A.));endsec;data;endsec;end-iso-10303-21;");
    EXPECT_EQ(model->header().schemaName.view(), "Ifc4x3_RC1");
    // Header entries keep their numbers as written, so -1.50 retains its zero, unlike a real in a
    // record, where 007.50 is saved as 7.5. Keywords are put in upper case and the accented letter
    // is escaped.
    EXPECT_EQ(save(*model), "ISO-10303-21;\nHEADER;\n"
                            "FILE_NAME('caf\\X2\\00E9\\X0\\',(),($,-1.50));\n"
                            "FILE_SCHEMA(('Ifc4x3_RC1','OTHER'));\n"
                            "!OWN(KIND(.A.));\nENDSEC;\nDATA;\nENDSEC;\nEND-ISO-10303-21;\n");
}

TEST_F(Loader, WarnsOfWhatItDrops) {
    std::vector<std::string> warnings;
    // To drop the value of EdgeEnd the loader has to find where it ends, so it must balance the
    // parentheses and ignore those inside the string '),'. If it stopped too early, #1 and .T.
    // would not reach the right attributes. 2147483647 stands on a line of its own to show that
    // the warning names the line of the value, 9, and not that of its record, 8.
    const KyDAI::ModelPtr model = load(fileWith("#1=IFCORIENTEDEDGE(*,A((1,'),')),#1,.T.);\n"
                                                "#2=IFCMIRROREDPROFILEDEF($,$,$,#1,'kept');\n"
                                                "#3=IFCINDEXEDPOLYGONALFACE((1,\n2147483647));"),
                                       &warnings);
    EXPECT_THAT(warnings, ElementsAre("test.ifc:6: #1 IfcOrientedEdge.EdgeEnd: "
                                      "the attribute is derived, so its value is dropped",
                                      "test.ifc:7: #2 IfcMirroredProfileDef.Operator: "
                                      "the attribute is derived, so its value is dropped",
                                      "test.ifc:9: #3 IfcIndexedPolygonalFace.CoordIndex: "
                                      "the integer 2147483647 is the marker of an unset value, "
                                      "and counts as one"));
    EXPECT_EQ(savedRecords(*model), "#1=IFCORIENTEDEDGE(*,*,#1,.T.);\n"
                                    "#2=IFCMIRROREDPROFILEDEF($,$,$,*,'kept');\n"
                                    "#3=IFCINDEXEDPOLYGONALFACE((1,$));");
}

TEST_F(Loader, RefusesBadRecords) {
    // clang-format off
    const struct {
        // Holds a std::string because one case has a NUL byte, at which a C string would end; the
        // s suffix on that literal keeps the rest.
        std::string records;
        const char* message;
    } cases[] = {
        {"#1=IFCGARGOYLE();", "6: #1: unknown entity IFCGARGOYLE"},
        {"#1=IFCLABEL('a');", "6: #1: unknown entity IFCLABEL"},
        {"#1=IFCROOT($,$,$,$);", "6: #1 IfcRoot: the entity is abstract"},
        {"#1=(IFCVERTEX()IFCLOOP());", "6: #1: complex instances are not supported"},
        {"#1=IFCLOOP();\n#01=IFCVERTEX();", "7: #1 IfcVertex: the number is defined twice"},
        {"#9223372036854775808=IFCLOOP();", "6: the instance number is out of range"},
        {"#1=IFCEDGE($,#18446744073709551617);", "6: #1 IfcEdge.EdgeEnd: the instance number is out of range"},
        {"#1=IFCEDGE(#2,\n#3);\n#2=IFCEDGE(#3,#4);", "7: #1 IfcEdge.EdgeEnd: #3 does not exist"},
        {"#1=IFCUNITASSIGNMENT((#1,#2));", "6: #1 IfcUnitAssignment.Units: #2 does not exist"},

        {"#1=IFCEDGE();", "6: #1 IfcEdge: too few parameters"},
        {"#1=IFCEDGE($);", "6: #1 IfcEdge: too few parameters"},
        {"#1=IFCPOLYLINE();#2=IFCPOLYLINE((#1));", "6: #1 IfcPolyline: too few parameters"},
        {"#1=IFCEDGE($,$,$);", "6: #1 IfcEdge: too many parameters"},
        {"#1=IFCLOOP($);", "6: #1 IfcLoop: too many parameters"},
        {"#1=IFCLOOP(;", "6: #1 IfcLoop: expected ')', found ';'"},

        {"IFCLOOP();", "6: expected an instance name or ENDSEC, found a keyword"},
        {"#1 IFCLOOP();", "6: #1: expected '=', found a keyword"},
        {"#1=IFCLOOP()\n#2=IFCLOOP();", "7: #1 IfcLoop: expected ';', found an instance name"},
        {"#1=IFCEDGE($,);", "6: #1 IfcEdge.EdgeEnd: expected an instance name, found ')'"},
        {"#1=IFCEDGE(\0,$);"s, "6: #1 IfcEdge.EdgeStart: expected an instance name, found the byte 0"},
        {"#1=IFCDIRECTION((1.,));", "6: #1 IfcDirection.DirectionRatios: expected a real, found ')'"},
        {"#1=IFCDIRECTION((1. 2.));", "6: #1 IfcDirection.DirectionRatios: expected ',', found a number"},
        {"#1=IFCDIRECTION((1.E));", "6: #1 IfcDirection.DirectionRatios: a malformed number"},
        {"#1=IFCDIRECTION((-.5));", "6: #1 IfcDirection.DirectionRatios: a malformed number"},
        {"#1=IFCTABLEROW($,.T);", "6: #1 IfcTableRow.IsHeading: a malformed enumeration item"},
        {"#1=IFCTABLEROW((IFCBINARY(\"0G\")),$);", "6: #1 IfcTableRow.RowCells: a malformed binary"},
        {"#1=IFCTABLEROW((IFCBINARY(\"\")),$);", "6: #1 IfcTableRow.RowCells: a malformed binary"},
        {"#1=IFCBLOBTEXTURE($,$,$,$,$,$,\"4F\");", "6: #1 IfcBlobTexture.RasterCode: a malformed binary"},
        {"#1=IFCPIXELTEXTURE($,$,$,$,$,$,$,$,(\"0F\",\n\"\"));", "7: #1 IfcPixelTexture.Pixel: a malformed binary"},
        {"/* a\nb */#1=IFCMATERIAL('c\nd',1,$);", "8: #1 IfcMaterial.Description: expected a string, found a number"},

        {"#1=IFCEDGE(*,$);", "6: #1 IfcEdge.EdgeStart: expected an instance name, found '*'"},
        {"#1=IFCDERIVEDPROFILEDEF($,$,$,*,$);", "6: #1 IfcDerivedProfileDef.Operator: expected an instance name, found '*'"},
        {"#1=IFCMATERIAL(IFCLABEL('a'),$,$);", "6: #1 IfcMaterial.Name: expected a string, found a keyword"},
        {"#1=IFCMATERIAL(\"0F\",$,$);", "6: #1 IfcMaterial.Name: expected a string, found a binary"},
        {"#1=IFCBLOBTEXTURE($,$,$,$,$,$,'0F');", "6: #1 IfcBlobTexture.RasterCode: expected a binary, found a string"},
        {"#1=IFCVECTOR($,(1.));", "6: #1 IfcVector.Magnitude: expected a real, found a list"},
        {"#1=IFCDIRECTION(1.);", "6: #1 IfcDirection.DirectionRatios: expected a list, found a number"},
        {"#1=IFCDIRECTION((1.,'2'));", "6: #1 IfcDirection.DirectionRatios: expected a real, found a string"},
        {"#1=IFCTEXTUREVERTEXLIST(((1.),2.));", "6: #1 IfcTextureVertexList.TexCoordsList: expected a list, found a number"},
        {"#1=IFCINDEXEDPOLYGONALFACE((1.5));", "6: #1 IfcIndexedPolygonalFace.CoordIndex: expected an integer, found a real"},
        {"#1=IFCTABLEROW((1.),$);", "6: #1 IfcTableRow.RowCells: expected an instance name or a typed value, found a number"},
        {"#1=IFCTABLEROW((#1),$);", "6: #1 IfcTableRow.RowCells: expected a typed value, found an instance name"},
        {"#1=IFCTABLEROW((IFCLABEL(1)),$);", "6: #1 IfcTableRow.RowCells: expected a string, found a number"},
        {"#1=IFCTABLEROW((IFCREAL(1.,2.)),$);", "6: #1 IfcTableRow.RowCells: expected ')', found ','"},

        {"#1=IFCSIUNIT(*,$,.METRE.,$);", "6: #1 IfcSIUnit.Prefix: unknown enumeration item .METRE."},
        {"#1=IFCTABLEROW($,.U.);", "6: #1 IfcTableRow.IsHeading: unknown enumeration item .U."},
        {"#1=IFCTABLEROW($,.TRUE.);", "6: #1 IfcTableRow.IsHeading: unknown enumeration item .TRUE."},
        {"#1=IFCPRESENTATIONSTYLEASSIGNMENT((IFCNULLSTYLE(.NIL.)));", "6: #1 IfcPresentationStyleAssignment.Styles: unknown enumeration item .NIL."},
        {"#1=IFCTABLEROW((IFCLINEINDEX((1,2))),$);", "6: #1 IfcTableRow.RowCells: IFCLINEINDEX is no type of this select"},

        {"#1=IFCINDEXEDPOLYGONALFACE((2147483648));", "6: #1 IfcIndexedPolygonalFace.CoordIndex: the number is out of range"},
        {"#1=IFCINDEXEDPOLYGONALFACE((-2147483649));", "6: #1 IfcIndexedPolygonalFace.CoordIndex: the number is out of range"},
        {"#1=IFCINDEXEDPOLYGONALFACE((18446744073709551617));", "6: #1 IfcIndexedPolygonalFace.CoordIndex: the number is out of range"},
        {"#1=IFCVECTOR($,1.E309);", "6: #1 IfcVector.Magnitude: the number is out of range"},
        {"#1=IFCVECTOR($,1.E18446744073709551617);", "6: #1 IfcVector.Magnitude: the number is out of range"},
        {"#1=IFCMATERIALLAYERWITHOFFSETS($,$,$,$,$,$,$,$,(1.,2.,3.));", "6: #1 IfcMaterialLayerWithOffsets.OffsetValues: more elements than the array has room for"},
        {"#1=IFCGROUP('01234567890123456789012',$,$,$,$);", "6: #1 IfcGroup.GlobalId: the text is longer than 22 bytes of UTF-8"},
        {"#1=IFCGROUP('\\X2\\00E900E900E900E900E900E900E900E900E900E900E900E9\\X0\\',$,$,$,$);", "6: #1 IfcGroup.GlobalId: the text is longer than 22 bytes of UTF-8"},
        {"#1=IFCGROUP('a\\X\\00b',$,$,$,$);", "6: #1 IfcGroup.GlobalId: the text has a NUL character"},
    };
    // clang-format on
    for (const auto& [records, message] : cases)
        EXPECT_EQ(refusalOf(fileWith(records)), "test.ifc:"s + message) << records;
}

TEST_F(Loader, RefusesBadFiles) {
    EXPECT_EQ(refusalOf(""), "test.ifc:1: the file is empty");
    EXPECT_EQ(refusalOf("<?xml"), "test.ifc:1: expected ISO-10303-21, found '<'");
    EXPECT_EQ(refusalOf("ISO-10303-21;HEADER;ENDSEC;"), "test.ifc:1: the header names no schema");
    // The text stops right after FILE_SCHEMA, yet the schema is what is refused, so it is looked
    // up before the rest of the header is read.
    EXPECT_EQ(refusalOf("ISO-10303-21;HEADER;\nFILE_SCHEMA(('IFC2X3'));"),
              "test.ifc:2: the host has no schema 'IFC2X3'");
    EXPECT_EQ(refusalOf(fileWith("") + fileWith("")),
              "test.ifc:9: expected the end of the file, found a keyword");

    EXPECT_THAT([] { KyDAI::loadModel("absent.ifc"); },
                FailsSaying(KyResult::FileError, "absent.ifc: No such file or directory"));
    EXPECT_THAT([] { KyDAI::loadModel("."); },
                FailsSaying(KyResult::FileError, ".:1: the file cannot be read"));
}

TEST_F(Loader, SaysThatAFileEndsEarlyWhereverItIsCut) {
    const std::string file = seed("values.ifc");
    // The length up to and including the last semicolon. What follows it may be missing, so this
    // is the shortest text that loads, and each shorter one must be refused.
    const std::size_t whole = file.rfind(';') + 1;
    ASSERT_GT(load(file.substr(0, whole))->instanceCount(), 10U);

    for (std::size_t length = 1; length < whole; ++length) {
        const std::string cut = file.substr(0, length);
        const std::string line = std::to_string(std::ranges::count(cut, '\n') + 1);
        // A cut after the first character of a comment leaves a lone slash, which is refused as an
        // unexpected character instead of an early end.
        const char* reason = cut.ends_with("\n/") ? "found '/'" : "the file ends early";
        EXPECT_THAT(refusalOf(cut), testing::AllOf(testing::StartsWith("test.ifc:" + line + ": "),
                                                   testing::HasSubstr(reason)))
            << "after " << length << " bytes";
    }
}

// The file has 14 lines, and what is never closed opens on line 9, over more than one piece.
TEST_F(Loader, NamesTheLineWhereWhatIsNeverClosedOpens) {
    const struct {
        const char* opening;
        const char* message;
    } cases[] = {
        {"#2=IFCMONETARYUNIT('open);",
         "#2 IfcMonetaryUnit.Currency: the file ends early, inside a string"},
        {"#2=IFCMONETARYUNIT('it''s\\X2\\00E9);",
         "#2 IfcMonetaryUnit.Currency: the file ends early, inside a string"},
        {"#2=IFCEDGE($,/* open);", "#2 IfcEdge.EdgeEnd: the file ends early, inside a comment"},
        {"#2=IFCMONETARYUNIT(/* open);",
         "#2 IfcMonetaryUnit: the file ends early, inside a comment"},
        {"/* open", "the file ends early, inside a comment"},
    };
    // Puts the end of the file at least two pieces after the opening, so the line of the opening
    // has to be remembered from one piece to the next.
    const std::string far(2 * kPieceSize, ',');
    for (const auto& [opening, message] : cases) {
        const std::string file =
            fileWith("#1=IFCLOOP();\n#3=IFCLOOP();\n/* fine */\n"s + opening + "\n#4=IFCLOOP(" +
                     far + ");\n#5=IFCLOOP();\n#6=IFCLOOP();");
        ASSERT_EQ(std::ranges::count(file, '\n'), 14);
        EXPECT_EQ(refusalOf(file), "test.ifc:9: "s + message) << opening;
    }
}

TEST_F(Loader, ReadsTheSameWhereverAPieceEnds) {
    // Packs in tokens that a piece can cut in two: a doubled quote, an escape, a comment with
    // stars and a semicolon, a real with an exponent and a reference.
    const std::string file =
        fileWith("#12=IFCTABLEROW((IFCTEXT(','';\\X\\E9,'),/*,*;*/IFCREAL(-1.25E-3),"
                 "IFCBINARY(\"0F\")),.T.);#3=IFCEDGE(#12,$);");
    const std::string expected = save(*load(file));
    // inFirstPiece is how many bytes of the text fit before the first piece ends; leading spaces
    // fill the rest, so the boundary visits every position from before the first byte to after the
    // last. The text must not be longer than a piece, or the unsigned subtraction would wrap.
    for (std::size_t inFirstPiece = 0; inFirstPiece <= file.size(); ++inFirstPiece) {
        const std::string padded = std::string(kPieceSize - inFirstPiece, ' ') + file;
        ASSERT_EQ(save(*load(padded)), expected) << inFirstPiece;
    }
}

TEST_F(Loader, TakesAnyLengthAndAnyDepth) {
    const auto times = [](std::size_t count, char character) {
        return std::string(count * kPieceSize, character);
    };
    // Quotes and backslashes are written in pairs, so their run needs an even length, and 3 *
    // kPieceSize has one only if kPieceSize is even.
    for (const char character : {'a', ',', '\'', '\\'}) {
        const std::string record = "#1=IFCMATERIAL('" + times(3, character) + "',$,$);";
        EXPECT_TRUE(savedRecords(*load(fileWith(record))) == record) << character;
    }
    EXPECT_EQ(savedRecords(*load(fileWith("/*" + times(3, '*') + "/#" + times(3, '0') +
                                          "1=IFCVECTOR($,1.5" + times(3, '0') + ");"))),
              "#1=IFCVECTOR($,1.5);");
    // The nested lists are the value of a derived attribute, so they are skipped. A skip that
    // called itself at each level would need 8 * kPieceSize nested calls.
    EXPECT_EQ(
        savedRecords(*load(fileWith("#1=IFCSIUNIT(" + times(8, '(') + times(8, ')') + ",$,$,$);"))),
        "#1=IFCSIUNIT(*,$,$,$);");
    EXPECT_EQ(refusalOf(fileWith("#1=" + times(3, 'A') + "();")),
              "test.ifc:6: #1: unknown entity " + std::string(80, 'A') + "...");
}

TEST_F(Loader, FindsTheOneMissingInstanceAmongManyForwardReferences) {
    // Numbers 2^40 apart cannot serve as indexes of a table, and they share their low 40 bits, so
    // a lookup that used just those would see one value. The largest, 5000 * 2^40 + 1, is still
    // well within 64 bits.
    constexpr std::int64_t kCount = 5000, kStep = std::int64_t{1} << 40;
    std::string records = "#1=IFCVERTEXPOINT(#2);";
    // Counts down, so that a record refers to one not yet read; only the last, for i = 1, refers
    // back, to the #1 that stands first. This leaves #2 as the one number without a record.
    for (std::int64_t i = kCount; i > 0; --i) {
        records += '#' + std::to_string(i * kStep + 1) + "=IFCVERTEXPOINT(#" +
                   std::to_string((i - 1) * kStep + 1) + ");";
    }
    EXPECT_EQ(refusalOf(fileWith(records)),
              "test.ifc:6: #1 IfcVertexPoint.VertexGeometry: #2 does not exist");

    const KyDAI::ModelPtr model = load(fileWith(records + "#2=IFCLOOP();"));
    EXPECT_EQ(model->instanceCount(), std::size_t{kCount + 2});
    // A new instance gets the highest number in use plus one.
    EXPECT_EQ(model->appendEntityInstance(model->createEntityInstance("IfcLoop")).number(),
              kCount * kStep + 2);
}

TEST_F(Loader, FillsInversesBeforeItTakesTheModeAskedFor) {
    std::istringstream input(seed("inverses.ifc"));
    // Filling the inverses changes instances, so ReadOnly can take effect only once that is done.
    const KyDAI::ModelPtr model = KyDAI::loadModel(input, "", SdaiAccessMode::ReadOnly);
    EXPECT_EQ(model->mode(), SdaiAccessMode::ReadOnly);

    KyDAIObjectId voiding;
    ASSERT_TRUE(model->findInstance(3).instance()->getAttr("voidselements") >> voiding);
    EXPECT_EQ(voiding.number(), 4);
}

} // namespace
