// The tokens of a STEP file (ISO 10303-21), read from a stream a piece at a time.
//
// Blanks and comments are passed before every token. A text that is answered is good until the next
// call. Whatever is not as expected throws KyError (SyntaxError) with the reason; a stream that
// fails, KyError (FileError).

#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string_view>

#include "host/root/unicode.h"

namespace KyDAI {

class KY_EXPORT KySpfReadHelper {
public:
    // A null stream is an empty one.
    explicit KySpfReadHelper(std::istream* input) noexcept : m_input(input) {}

    KySpfReadHelper(const KySpfReadHelper&) = delete;
    KySpfReadHelper& operator=(const KySpfReadHelper&) = delete;

    // Of the next token, counted from 1; once a string or a comment has run to the end of the file,
    // of the line where it opened.
    std::uint64_t line() const noexcept { return m_line; }

    // The first character of the next token, or NUL at the end of the file.
    char peek() {
        m_next += *m_next == ' ';
        return *m_next > ' ' && *m_next != '/' ? *m_next : skipBlanks();
    }

    bool atEnd() { return peek() == '\0' && m_next == m_end; }
    bool atKeyword();

    // If `token` is next, takes it and answers true.
    bool skipUntilRet(char token) {
        const bool found = peek() == token;
        m_next += found;
        return found;
    }

    void expect(char token) {
        if (!skipUntilRet(token))
            unexpected(token);
    }

    // The same two for a keyword, whose case does not matter.
    bool skipKeyword(std::string_view wanted);
    void expectKeyword(std::string_view wanted);

    void skipByteOrderMark();

    // Each takes a token of its kind. Keywords and items come as they are written, without dots;
    // strings in UTF-8; binaries as their digits, in upper case.
    std::string_view keyword();
    std::string_view item();
    std::string_view string();
    std::string_view binary();
    std::int64_t instanceNumber();
    double real(); // An integer will do.
    int integer(); // So will a whole-numbered real.

    // Takes one parameter of any kind and any depth, and appends it as it would be saved.
    void copyParameter(KyTextBuffer<char>& out);

    [[noreturn]] static void fail(std::string_view reason);

    // "expected a string, found a number"
    [[noreturn]] void unexpected(std::string_view wanted);
    [[noreturn]] void unexpected(char wanted);

private:
    struct Number;

    char skipBlanks();
    void skipComment();
    bool refill();
    char takeInside(const char* what, std::uint64_t opening);
    std::string_view encodedString();
    Number number(std::string_view wanted);
    void copyToken(KyTextBuffer<char>& out);

    std::istream* m_input;
    std::uint64_t m_line = 1;

    // The window, from m_next to m_end, is a part of the buffer that ends after a comma or a
    // semicolon, or with the file. So only strings and comments can run over its end, and all other
    // tokens stop at the NUL that stands at m_end in place of m_hidden.
    KyTextBuffer<char> m_buffer;
    char m_noWindow = '\0';
    const char* m_next = &m_noWindow;
    char* m_end = &m_noWindow;
    std::size_t m_beyondWindow = 0; // Bytes that have been read, from m_end on.
    char m_hidden = '\0';

    KyTextBuffer<char> m_encoded;
    KyTextBuffer<char> m_text;
};

} // namespace KyDAI
