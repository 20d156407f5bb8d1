/*
 * Splits the text of a STEP file into tokens, from a buffer that refill() feeds in pieces. The
 * window up to m_end closes just after a comma or semicolon, except at the end of the file, and a
 * zero hides the character at m_end. So a keyword, number or item never straddles two windows, and
 * its scan needs no bounds check; strings, binaries and comments may, and go through takeInside().
 * A token method checks the first character with peek() and leaves m_next behind the token. The
 * views returned point into the buffer or m_text, and last until that is reused.
 */
#include "host/sdai/step/read_helper.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <istream>
#include <limits>
#include <string>

#include "express/names.h"
#include "host/root/errors.h"
#include "host/sdai/step/decimal.h"
#include "host/sdai/step/piece_size.h"
#include "host/sdai/step/string_encoding.h"

namespace KyDAI {
namespace {

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool startsKeyword(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '!';
}

constexpr bool startsNumber(char c) {
    return isDigit(c) || c == '-' || c == '+';
}

// Stops at the zero that closes the window, as the table is false for it. The hyphen lets
// ISO-10303-21 be one word.
const char* endOfWord(const char* text) {
    static constexpr auto kContinuesWord = [] {
        std::array<bool, 256> table{};
        for (char c = 0; c < 127; ++c)
            table[static_cast<unsigned char>(c)] = startsKeyword(c) || isDigit(c) || c == '-';
        return table;
    }();
    while (kContinuesWord[static_cast<unsigned char>(*text)])
        ++text;
    return text;
}

std::string describeToken(char first) {
    if (startsNumber(first))
        return "a number";
    if (startsKeyword(first))
        return "a keyword";
    switch (first) {
    case '\'': return "a string";
    case '"': return "a binary";
    case '#': return "an instance name";
    case '.': return "an enumeration item";
    case '(': return "a list";
    default: break;
    }
    if (first > ' ' && first <= '~')
        return std::string{'\'', first, '\''};
    return "the byte " + std::to_string(static_cast<unsigned char>(first));
}

} // namespace

struct KySpfReadHelper::Number {
    std::string_view text;
    Digits significand;
    std::uint64_t decimals = 0; // Less the exponent. Enormous if that does not leave a count.

    // Only a real has a negative zero.
    bool isNegative() const {
        // So -0 is a plain zero, but -0. is a negative one.
        return text[0] == '-' && (significand.value != 0 || text.find_first_of(".Ee") != text.npos);
    }

    double toReal() const {
        // Up to 19 digits the significand cannot have wrapped; 2.50 is then 250 over 10^2. If the
        // exponent outweighs the decimals, the count has wrapped to a huge one, which
        // nearestDouble() turns down.
        if (significand.count <= Digits::kMostThatFit) {
            if (const std::optional<double> value = nearestDouble(significand.value, decimals))
                return isNegative() ? -*value : *value;
        }
        double value = 0;
        // from_chars() accepts no leading plus sign, and reports 1E999 as out of range.
        if (std::from_chars(text.data() + (text[0] == '+'), text.data() + text.size(), value).ec !=
            std::errc())
            fail("the number is out of range");
        return value;
    }
};

void KySpfReadHelper::fail(std::string_view reason) {
    throw KyError(KyResult::SyntaxError, reason);
}

// Does not return, and callers rely on that: the code after their checks takes the token as right.
void KySpfReadHelper::unexpected(std::string_view wanted) {
    if (atEnd())
        fail("the file ends early");
    fail("expected " + std::string(wanted) + ", found " + describeToken(peek()));
}

void KySpfReadHelper::unexpected(char wanted) {
    unexpected(std::string{'\'', wanted, '\''});
}

// Moves on to the next window, and answers whether there is one. Call it only with m_next at
// m_end, as the old text is overwritten; earlier views into the buffer are void afterwards.
bool KySpfReadHelper::refill() {
    *m_end = m_hidden;
    std::size_t held = std::exchange(m_beyondWindow, 0);
    std::copy(m_end, m_end + held, m_buffer.data());

    std::size_t length = 0;
    while (length == 0 && m_input) {
        // The extra room lets Digits::take() read eight bytes from m_end on, and has space for the
        // zero written there.
        if (const std::size_t needed = held + kPieceSize + Digits::kLookAhead;
            m_buffer.size() < needed)
            m_buffer.resize(needed);
        m_input->read(m_buffer.data() + held, kPieceSize);
        const std::string_view piece(m_buffer.data() + held,
                                     static_cast<std::size_t>(m_input->gcount()));
        if (m_input->bad())
            throw KyError(KyResult::FileError, "the file cannot be read");
        if (!*m_input)
            m_input = nullptr;
        // Only the new piece is searched: the bytes held before it have no separator, or the last
        // window would have reached further. Of #1=A(2,3 the window gets #1=A(2, and the 3 waits
        // for the next piece.
        if (const std::size_t cut = piece.find_last_of(",;"); cut != std::string_view::npos)
            length = held + cut + 1;
        held += piece.size();
    }
    if (!m_input)
        length = held;

    m_end = length > 0 ? m_buffer.data() + length : &m_noWindow;
    m_next = m_end - length;
    // This may be the first byte of the text held back, so the next refill() restores it before
    // copying.
    m_hidden = std::exchange(*m_end, '\0');
    m_beyondWindow = held - length;
    return length > 0;
}

char KySpfReadHelper::skipBlanks() {
    for (;;) {
        switch (*m_next) {
        case '\n': ++m_line; [[fallthrough]];
        case '\r':
        case '\t':
        case '\f':
        case '\v':
        case ' ': ++m_next; break;
        case '/':
            if (m_next[1] != '*')
                return '/';
            skipComment();
            break;
        // A zero before m_end is a byte of the file and is returned like any other; only the one
        // at m_end asks for more text.
        case '\0':
            if (m_next != m_end || !refill())
                return '\0';
            break;
        default: return *m_next;
        }
    }
}

// The next character of a string or a comment that opens on line `opening`. One that is never
// closed is reported there, where the mistake is, and not at the end of the file.
char KySpfReadHelper::takeInside(const char* what, std::uint64_t opening) {
    if (m_next == m_end && !refill()) {
        m_line = opening;
        fail(std::string("the file ends early, inside ") + what);
    }
    m_line += *m_next == '\n';
    return *m_next++;
}

void KySpfReadHelper::skipComment() {
    const std::uint64_t opening = m_line;
    m_next += 2;
    while (takeInside("a comment", opening) != '*' || *m_next != '/') {
    }
    ++m_next;
}

void KySpfReadHelper::skipByteOrderMark() {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (peek() == kMark[0] && std::string_view(m_next, m_end).starts_with(kMark))
        m_next += kMark.size();
}

bool KySpfReadHelper::atKeyword() {
    return startsKeyword(peek());
}

std::string_view KySpfReadHelper::keyword() {
    if (!atKeyword())
        unexpected("a keyword");
    const char* first = std::exchange(m_next, endOfWord(m_next));
    // A window closes with a separator, so a word can touch its end only where the file itself
    // ends.
    if (m_next == m_end)
        fail("the file ends early");
    return {first, m_next};
}

bool KySpfReadHelper::skipKeyword(std::string_view wanted) {
    if (!atKeyword())
        return false;
    const std::string_view found = keyword();
    if (express::sameName(found, wanted))
        return true;
    // Puts the word back, so that the caller can try another. This works because keyword() does
    // not refill once its first character is in sight.
    m_next = found.data();
    return false;
}

void KySpfReadHelper::expectKeyword(std::string_view wanted) {
    if (!skipKeyword(wanted))
        unexpected(wanted);
}

std::string_view KySpfReadHelper::item() {
    if (peek() != '.')
        unexpected("an enumeration item");
    const char* first = m_next + 1;
    m_next = endOfWord(first);
    if (!startsKeyword(*first) || *m_next != '.')
        fail(m_next == m_end ? "the file ends early" : "a malformed enumeration item");
    return {first, m_next++};
}

std::string_view KySpfReadHelper::string() {
    if (peek() != '\'')
        unexpected("a string");
    const char* first = ++m_next;
    const char* last = first;
    // The short way, for a string that closes in this window and needs no decoding, returns the
    // buffer's own text. Otherwise m_next still stands at the first character, and encodedString()
    // starts from there.
    while (isPlainCharacter(*last))
        ++last;
    if (last[0] == '\'' && last[1] != '\'') {
        m_next = last + 1;
        return {first, last};
    }
    m_text.clear();
    decodeString(encodedString(), m_text);
    return m_text;
}

// Up to the closing apostrophe. Line ends are no part of a string.
std::string_view KySpfReadHelper::encodedString() {
    const std::uint64_t opening = m_line;
    m_encoded.clear();
    for (;;) {
        const char next = takeInside("a string", opening);
        if (next == '\'') {
            // A doubled apostrophe stands for one. The pair is never split between windows, as an
            // apostrophe is no separator.
            if (*m_next != '\'')
                return m_encoded;
            ++m_next;
        }
        if (next != '\n' && next != '\r')
            m_encoded += next;
    }
}

std::string_view KySpfReadHelper::binary() {
    if (peek() != '"')
        unexpected("a binary");
    ++m_next;
    m_text.clear();
    const std::uint64_t opening = m_line;
    const auto take = [&] { return takeInside("a binary", opening); };
    for (char next = take(); next != '"'; next = take()) {
        if (isHexadecimalDigit(next))
            m_text += express::toUpper(next);
        else if (next != '\n' && next != '\r')
            fail("a malformed binary");
    }
    if (m_text.empty() || !isUnusedBitCount(m_text[0]))
        fail("a malformed binary");
    return m_text;
}

std::int64_t KySpfReadHelper::instanceNumber() {
    if (peek() != '#')
        unexpected("an instance name");
    const char* first = m_next + 1;
    Digits digits;
    m_next = digits.take(first);
    if (digits.count == 0)
        unexpected("the number of an instance");
    // Eighteen digits always fit. Nineteen may exceed the range, while leading zeros add digits
    // but no value, so from_chars() decides.
    if (digits.count < Digits::kMostThatFit)
        return static_cast<std::int64_t>(digits.value);

    std::int64_t number = 0;
    if (std::from_chars(first, m_next, number).ec != std::errc())
        fail("the instance number is out of range");
    return number;
}

[[gnu::always_inline]] inline KySpfReadHelper::Number
KySpfReadHelper::number(std::string_view wanted) {
    if (!startsNumber(peek()))
        unexpected(wanted);

    Number found;
    const char* text = found.significand.take(m_next + !isDigit(*m_next));
    const std::size_t wholeDigits = found.significand.count;
    bool isWellFormed = wholeDigits > 0;
    if (*text == '.') {
        // The fraction joins the same digits: 12.5 gives 125 with one decimal.
        text = found.significand.take(text + 1);
        found.decimals = found.significand.count - wholeDigits;
    }
    if (*text == 'E' || *text == 'e') {
        const char sign = text[1];
        Digits exponent;
        text = exponent.take(text + (sign == '-' || sign == '+' ? 2 : 1));
        isWellFormed &= exponent.count > 0;
        // For 1.5E1 the one decimal less one leaves 0, while 1.5E3 wraps to a huge count. An
        // exponent of ten digits or more counts as 2^62, which with either sign lands far beyond
        // the table of nearestDouble().
        const std::uint64_t places = exponent.count < 10 ? exponent.value : std::uint64_t{1} << 62;
        found.decimals += sign == '-' ? places : -places;
    }
    if (!isWellFormed)
        fail(text == m_end ? "the file ends early" : "a malformed number");
    found.text = {std::exchange(m_next, text), text};
    return found;
}

double KySpfReadHelper::real() {
    return number("a real").toReal();
}

int KySpfReadHelper::integer() {
    const Number found = number("an integer");
    // So few digits cannot overflow an int. 1.5E1 passes too, as 15 without decimals.
    if (found.significand.count <= std::numeric_limits<int>::digits10 && found.decimals == 0)
        return static_cast<int>(found.significand.value) * (found.isNegative() ? -1 : 1);

    const double value = found.toReal();
    // 10E-1 is taken as 1, but 15E-1 is refused.
    if (value != std::trunc(value))
        fail("expected an integer, found a real");
    // Must come before the cast, which is undefined for a value that int cannot hold.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        fail("the number is out of range");
    return static_cast<int>(value);
}

void KySpfReadHelper::copyToken(KyTextBuffer<char>& out) {
    const char first = peek();
    if (first == '$' || first == '*') {
        out += *m_next++;
    } else if (first == '\'') {
        out += '\'';
        encodeString(string(), out);
        out += '\'';
    } else if (first == '"') {
        out.append(1, '"').append(binary()).append(1, '"');
    } else if (first == '.') {
        out.append(1, '.').append(item()).append(1, '.');
    } else if (first == '#') {
        // Leading zeros are lost: #007 becomes #7.
        out.append(1, '#').append(std::to_string(instanceNumber()));
    } else {
        out += number("a value").text;
    }
}

// Counts its depth instead of recursing, so no nesting overflows the stack.
void KySpfReadHelper::copyParameter(KyTextBuffer<char>& out) {
    // For A((1,2),$) the depth goes to 1 and 2, back to 1 after the inner list, and to 0 at the
    // end. A bracket with something behind it starts the next round without a comma, while an
    // empty list falls through to the closing loop.
    for (std::size_t depth = 0;;) {
        const bool isTyped = atKeyword();
        if (isTyped)
            std::ranges::transform(keyword(), std::back_inserter(out), express::toUpper);
        if (isTyped || peek() == '(') {
            expect('(');
            out += '(';
            ++depth;
            if (peek() != ')')
                continue;
        } else {
            copyToken(out);
        }

        for (; depth > 0 && skipUntilRet(')'); --depth)
            out += ')';
        if (depth == 0)
            return;
        expect(',');
        out += ',';
    }
}

} // namespace KyDAI
