/*
 * Cuts the text by moving one position forward through it: next() passes over white space and
 * remarks, notes where the token starts, lets skipToken() move past it and answers the stretch
 * between as a view. Nothing is copied, so a token also tells errorAt() its line and column. The
 * skip functions share m_position and leave it just after what they took.
 */
#include "express/lexer.h"

#include <algorithm>

#include "express/names.h"

namespace express {
namespace {

// Not <cctype>, whose answers depend on the locale.
constexpr auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
constexpr auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
constexpr auto isLetter = [](char c) { return toUpper(c) >= 'A' && toUpper(c) <= 'Z'; };
constexpr auto isWordCharacter = [](char c) { return isLetter(c) || isDigit(c) || c == '_'; };

constexpr std::string_view kSymbols = "()[]{},;.\\=<>+-*/|?%:";

} // namespace

Error errorAt(std::string_view source, std::string_view place, const std::string& message) {
    const std::string_view before(source.data(), place.data());
    const std::size_t line = 1 + std::ranges::count(before, '\n');
    const std::size_t lineStart = line == 1 ? 0 : before.rfind('\n') + 1;
    return Error(message, line, 1 + before.size() - lineStart);
}

Token Lexer::next() {
    skipSpaceAndRemarks();
    const std::size_t start = m_position;
    const Token::Kind kind = skipToken();
    return {kind, m_source.substr(start, m_position - start)};
}

// Answers a NUL past the end. The text may hold a NUL too, so the end itself is told by
// m_position.
char Lexer::peek(std::size_t ahead) const {
    return m_position + ahead < m_source.size() ? m_source[m_position + ahead] : '\0';
}

bool Lexer::skip(std::string_view expected) {
    if (peek() != expected.front() || !m_source.substr(m_position).starts_with(expected))
        return false;
    m_position += expected.size();
    return true;
}

template <class Predicate>
void Lexer::skipWhile(Predicate matches) {
    const std::string_view rest = m_source.substr(m_position);
    m_position += std::ranges::find_if_not(rest, matches) - rest.begin();
}

void Lexer::skipSpaceAndRemarks() {
    for (;;) {
        skipWhile(isSpace);
        if (peek() == '(' && peek(1) == '*')
            skipEmbeddedRemark();
        else if (skip("--"))
            skipWhile([](char c) { return c != '\n'; });
        else
            return;
    }
}

void Lexer::skipEmbeddedRemark() {
    const std::size_t start = m_position;
    // Remarks nest. The first round takes the opening "(*" whole, so "(*)" does not close itself.
    std::size_t depth = 0;
    do {
        if (m_position == m_source.size())
            fail(start, "this remark is never closed");
        if (skip("(*"))
            ++depth;
        else if (skip("*)"))
            --depth;
        else
            ++m_position;
    } while (depth > 0);
}

Token::Kind Lexer::skipToken() {
    if (m_position == m_source.size())
        return Token::Kind::End;
    if (isLetter(peek())) {
        skipWhile(isWordCharacter);
        return Token::Kind::Word;
    }
    if (isDigit(peek())) {
        skipNumber();
        return Token::Kind::Number;
    }
    if (peek() == '\'' || peek() == '"') {
        skipString();
        return Token::Kind::String;
    }
    skipSymbol();
    return Token::Kind::Symbol;
}

void Lexer::skipNumber() {
    skipWhile(isDigit);
    if (!skip("."))
        return;
    skipWhile(isDigit);
    // For "1.5E-3" the digits start two characters ahead, for "1.5E3" one. An E without digits is
    // left to begin the next word.
    const std::size_t exponentDigits = peek(1) == '+' || peek(1) == '-' ? 2 : 1;
    if (toUpper(peek()) == 'E' && isDigit(peek(exponentDigits))) {
        m_position += exponentDigits;
        skipWhile(isDigit);
    }
}

void Lexer::skipString() {
    const std::size_t start = m_position;
    const char quote = peek();
    // In 'it''s' the first search stops at the first of the doubled quotes; the second one follows
    // at once, so the loop goes on to the last quote.
    do {
        const std::size_t closing = m_source.find(quote, m_position + 1);
        if (closing == std::string_view::npos)
            fail(start, "this string is never closed");
        m_position = closing + 1;
    } while (peek() == quote); // A doubled quote stands for itself.
}

// Operators are never evaluated, so only those that could be taken for a colon are kept whole.
void Lexer::skipSymbol() {
    // The longer ones come first: ":=" would match the start of ":=:".
    if (skip(":=:") || skip(":<>:") || skip(":="))
        return;
    if (kSymbols.find(peek()) == std::string_view::npos)
        fail(m_position, "unexpected character");
    ++m_position;
}

void Lexer::fail(std::size_t position, const std::string& message) const {
    throw errorAt(m_source, m_source.substr(position), message);
}

} // namespace express
