// REALs between a file and their bits. The C library is the second opinion.

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <random>

#include "host/sdai/aggregates/list.h"
#include "step_test.h"

namespace {

using namespace step_text;

using Reals = StepTest;

// The text around the list in a file with this one record. savedReals cuts by these lengths, so
// they must match what the saver writes.
constexpr std::string_view kBefore = "#1=IFCDIRECTION((", kAfter = "));";

KyDAI::ModelPtr loadReals(const std::string& list) {
    return load(fileWith(std::string(kBefore).append(list).append(kAfter)));
}

// For "#1=IFCDIRECTION((0.5));", which has 23 characters, it skips 17 and drops the last 3,
// leaving "0.5".
std::string savedReals(const KyDAI::Model& model) {
    const std::string record = savedRecords(model);
    return record.substr(kBefore.size(), record.size() - kBefore.size() - kAfter.size());
}

// Comparing bits tells -0. from 0., which == holds equal.
std::uint64_t bitsOf(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

// The precision of %E counts only the digits after the point, hence one less: 1.5 with 2 digits
// gives "1.5E+00". At 17 digits the longest text has 24 characters, so the buffer is ample.
std::string withDigits(double value, int digits) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*E", digits - 1, value);
    return text;
}

// Drops the exponent, point and sign, then the zeros at both ends: "0.001" has 1 digit, "1234.5"
// has 5 and "-0." has none.
int significantDigits(const std::string& text) {
    std::string digits = text.substr(0, text.find('E'));
    std::erase_if(digits, [](char each) { return each == '.' || each == '-'; });
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? 0
                                      : static_cast<int>(digits.find_last_not_of('0') - first + 1);
}

// Each text is read as strtod reads it, and saved with the same bits in no more digits than needed.
void expectExact(const std::vector<std::string>& texts) {
    std::string list;
    for (const std::string& text : texts)
        list += (list.empty() ? "" : ",") + text;
    const KyDAI::ModelPtr model = loadReals(list);

    KyArray<double> values;
    ASSERT_TRUE(model->findInstance(1).instance()->getAttr("directionratios") >> values);
    ASSERT_EQ(values.size(), texts.size());

    std::istringstream savedList(savedReals(*model));
    for (unsigned i = 0; i < values.size(); ++i) {
        const double value = std::strtod(texts[i].c_str(), nullptr);
        ASSERT_EQ(bitsOf(values[i]), bitsOf(value)) << texts[i];

        std::string saved;
        std::getline(savedList, saved, ',');
        ASSERT_EQ(bitsOf(std::strtod(saved.c_str(), nullptr)), bitsOf(value)) << saved;
        ASSERT_NE(saved.find('.'), std::string::npos) << saved;
        // If the value rounded to one digit less still read back the same, the saved text would be
        // too long. 0.30000000000000004 has 17 digits, and at 16 it becomes 0.3, another double. A
        // single digit is skipped, as a precision of -1 would make printf use its default of six.
        if (const int digits = significantDigits(saved); digits > 1) {
            ASSERT_NE(std::strtod(withDigits(value, digits - 1).c_str(), nullptr), value) << saved;
        }
    }
}

TEST_F(Reals, HaveAPointAndTheFewestDigits) {
    // Among these are 2^53, the largest finite double, the smallest normal one and the smallest
    // subnormal one.
    const std::string list = "0.,-0.,1.,0.1,-2.5,1234.5,0.001,1.E-5,1.E22,1.E23,1.5E-10,"
                             "7.891133761013862E19,"
                             "0.30000000000000004,9007199254740992.,1.7976931348623157E308,"
                             "-2.2250738585072014E-308,5.E-324";
    EXPECT_EQ(savedReals(*loadReals(list)), list);
    // 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even one below. A
    // zero stays zero whatever its exponent.
    EXPECT_EQ(savedReals(*loadReals("0.10000000000000001,1.0E+000,9007199254740993,0.E999")),
              "0.1,1.,9007199254740992.,0.");
}

TEST_F(Reals, AnyBitPatternComesBack) {
    std::mt19937_64 random(1);
    std::vector<std::string> texts;
    while (texts.size() < 50000) {
        // Infinities and NaNs are passed over, having no REAL to write. Seventeen digits are
        // enough to identify any double.
        if (const auto value = std::bit_cast<double>(random()); std::isfinite(value))
            texts.push_back(withDigits(value, 17));
    }
    expectExact(texts);
}

// As tools write them, on both sides of what integer arithmetic can hold.
TEST_F(Reals, DecimalsOfAnyLengthAreRoundedCorrectly) {
    std::mt19937_64 random(2);
    // Three of the 13 characters are zeros and two are nines, which makes runs of zeros and
    // carries more frequent than evenly drawn digits would.
    const auto digits = [&](std::size_t count) {
        std::string text(count, '0');
        for (char& digit : text)
            digit = "0001234567899"[random() % 13];
        return text;
    };
    std::vector<std::string> texts(100000);
    for (std::string& text : texts) {
        // There are 1 to 5 digits before the point three times in four, otherwise 1 to 22, and 0
        // to 21 after it. A quarter of the texts also get an exponent from -30 to 30.
        text = (random() % 2 ? "-" : "") + digits(1 + random() % (random() % 4 ? 5 : 22));
        text += '.' + digits(random() % 22);
        if (random() % 4 == 0)
            text += 'E' + std::to_string(static_cast<int>(random() % 61) - 30);
    }
    expectExact(texts);
}

TEST_F(Reals, IgnoreALocaleWithADecimalComma) {
    if (std::system("localedef -i de_DE -f ISO-8859-1 ./de_DE") != 0)
        GTEST_SKIP() << "localedef cannot make the locale de_DE";
    setenv("LOCPATH", std::filesystem::current_path().c_str(), 1);

    struct Commas : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The new locale owns the facet and deletes it. Having no name, it leaves the C library's
    // locale alone, so setlocale has to change that one separately.
    const std::locale former = std::locale::global(std::locale(std::locale(), new Commas));
    std::setlocale(LC_NUMERIC, "de_DE");
    // Shows that the comma is really in force. Otherwise the comparison below would prove nothing.
    EXPECT_EQ(withDigits(1.5, 2), "1,5E+00");

    // Instance numbers and integers of four digits or more are included because grouping would
    // turn 1234 into "1.234".
    const std::string records = "#1234=IFCDIRECTION((1234.5,1.2345678901234568E-300));\n"
                                "#5678=IFCINDEXEDPOLYGONALFACE((1234567));";
    EXPECT_EQ(savedRecords(*load(fileWith(records))), records);

    std::locale::global(former);
    unsetenv("LOCPATH");
}

} // namespace
