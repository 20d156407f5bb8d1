// Strings between a file and UTF-8.

#include "step_test.h"

namespace {

using namespace step_text;
using namespace std::string_literals;

using Strings = StepTest;

// The text goes between the apostrophes as it stands, so the caller doubles the apostrophes and
// backslashes that stand for themselves.
std::string recordWith(const std::string& encoded) {
    return "#1=IFCMEASUREWITHUNIT(IFCTEXT('" + encoded + "'),$);";
}

// The reference leads into the instance that the model holds, so setString through it changes what
// the next save writes. It must not outlive the model.
KyDAI::Select& valueIn(const KyDAI::Model& model) {
    return **model.findInstance(1).instance()->getAttr("valuecomponent").getIf<KyDAI::Select*>();
}

TEST_F(Strings, AreDecodedAndSavedAsPlainAscii) {
    const struct {
        std::string read;
        std::string text;
        std::string saved;
    } cases[] = {
        {"it''s ''''", "it's ''", "it''s ''''"},
        {R"(a\\b\\X\\41)", R"(a\b\X\41)", R"(a\\b\\X\\41)"},
        {"/* #1 */ \"$\";", "/* #1 */ \"$\";", "/* #1 */ \"$\";"},
        {"one\r\n line", "one line", "one line"},
        {"\t\x7F\0"s, "\t\x7F\0"s, R"(\X2\0009007F0000\X0\)"},

        {R"(\S\d\S\''\S\\)", "ä§Ü", R"(\X2\00E400A700DC\X0\)"},
        {R"(\S\1\PB\\S\1\PE\\S\1\PG\\S\a\PI\\S\p)", "±ąБαğ", R"(\X2\00B10105041103B1011F\X0\)"},
        {R"(\X\41\X\e9\X\0A)", "Aé\n", R"(A\X2\00E9000A\X0\)"},
        {R"(\X\FF)", "ÿ", R"(\X2\00FF\X0\)"}, // Not the unset marker.
        {R"(\X2\004120ac\X0\!\X2\\X0\)", "A€!", R"(A\X2\20AC\X0\!)"},
        {R"(\X2\00E9D83DDE00\X0\)", "é😀", R"(\X2\00E9\X0\\X4\0001F600\X0\)"},
        {R"(\X2\D83D\X0\\X2\DE00\X0\)", "😀", R"(\X4\0001F600\X0\)"},
        {R"(\X4\000000E90010FFFF\X0\)", "é\U0010FFFF", R"(\X2\00E9\X0\\X4\0010FFFF\X0\)"},

        // A surrogate without its partner is no character.
        {R"(a\X2\DC00\X0\b)", "a\uFFFDb", R"(a\X2\FFFD\X0\b)"},
        {R"(\X2\DE00D83D\X0\)", "\uFFFD\uFFFD", R"(\X2\FFFDFFFD\X0\)"},
        {R"(\X2\D83DD83DDE00\X0\)", "\uFFFD😀", R"(\X2\FFFD\X0\\X4\0001F600\X0\)"},
        {R"(\X2\D83D\X0\x\X2\DE00\X0\)", "\uFFFDx\uFFFD", R"(\X2\FFFD\X0\x\X2\FFFD\X0\)"},
        {R"(\X2\D83D\X0\)"
         "\xE9",
         "\uFFFDé", R"(\X2\FFFD00E9\X0\)"},
        {R"(\X4\0000D800\X0\)", "\uFFFD", R"(\X2\FFFD\X0\)"},

        {"é€\\X\\E9", "é€é", R"(\X2\00E920AC00E9\X0\)"},
        {"\xFF", "ÿ", R"(\X2\00FF\X0\)"},
        {"\xC3\xA9\xE9", "Ã©é", R"(\X2\00C300A900E9\X0\)"},
        {"\xC0\xAF", "À¯", R"(\X2\00C000AF\X0\)"}, // An overlong form is no UTF-8.

        // Backslashes that start no encoding.
        {R"(C:\Plans\X\Site\)", R"(C:\Plans\X\Site\)", R"(C:\\Plans\\X\\Site\\)"},
        {R"(\X2\00E\X0\ \X2\00E9)", R"(\X2\00E\X0\ \X2\00E9)", R"(\\X2\\00E\\X0\\ \\X2\\00E9)"},
        {R"(\X4\00110000\X0\)", R"(\X4\00110000\X0\)", R"(\\X4\\00110000\\X0\\)"},
        {R"(\PJ\ \PC\\S\% \S\)", R"(\PJ\ \S\% \S\)", R"(\\PJ\\ \\S\\% \\S\\)"},
    };
    for (const auto& [read, text, saved] : cases) {
        SCOPED_TRACE(read);
        const KyDAI::ModelPtr model = load(fileWith(recordWith(read)));
        EXPECT_EQ(valueIn(*model).getString().view(), text);
        // The saved spelling may differ from the one that was read, so the last check loads it
        // again and expects the same text.
        EXPECT_EQ(savedRecords(*model), recordWith(saved));
        EXPECT_EQ(valueIn(*load(save(*model))).getString().view(), text);
    }
}

TEST_F(Strings, EachStartsOnTheFirstCodePage) {
    EXPECT_EQ(savedRecords(*load(fileWith(R"(#1=IFCMATERIAL('\PE\\S\1','\S\1',$);)"))),
              R"(#1=IFCMATERIAL('\X2\0411\X0\','\X2\00B1\X0\',$);)");
}

// Encoded surrogates are no UTF-8 either, so no \X2\ group ever holds one.
TEST_F(Strings, AClientsBytesThatAreNoUtf8AreSavedAsLatin1) {
    // The fallback goes byte by byte here: in the last case the four valid bytes still become
    // 1F600, and the three after them 00ED, 00BF and 00BF. A string in a file falls back as a
    // whole, so there C3 A9 E9 reads as three characters.
    const struct {
        std::string text;
        std::string saved;
    } cases[] = {
        {"\xE9t\xC3", R"(\X2\00E9\X0\t\X2\00C3\X0\)"},
        {"a\xED\xA0\x80z", R"(a\X2\00ED00A00080\X0\z)"},
        {"\xED\xA0\xBD\xED\xB8\x80", R"(\X2\00ED00A000BD00ED00B80080\X0\)"},
        {"\xF0\x9F\x98\x80\xED\xBF\xBF", R"(\X4\0001F600\X0\\X2\00ED00BF00BF\X0\)"},
    };
    const KyDAI::ModelPtr model = load(fileWith(recordWith("")));
    for (const auto& [text, saved] : cases) {
        valueIn(*model).setString(KyAnsiString(text));
        EXPECT_EQ(savedRecords(*model), recordWith(saved)) << saved;
    }
}

// U+FFFD is three bytes, as many as the encoded surrogate that it stands for.
TEST_F(Strings, AGlobalIdWithHalfASurrogatePairLoadsAndSaves) {
    // The 19 characters here and the three bytes of the replacement make 22, the full length of a
    // GlobalId, so a longer replacement would not fit.
    const auto group = [](const std::string& globalId) {
        return "#1=IFCGROUP('0123456789012345678" + globalId + "',$,$,$,$);";
    };
    const KyDAI::ModelPtr model = load(fileWith(group(R"(\X2\D800\X0\)")));
    EXPECT_EQ(savedRecords(*model), group(R"(\X2\FFFD\X0\)"));
    // The replacement is an ordinary character by now, so a second round trip leaves it alone.
    EXPECT_EQ(savedRecords(*load(save(*model))), group(R"(\X2\FFFD\X0\)"));
}

} // namespace
