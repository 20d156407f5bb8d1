// Cuts EXPRESS text into tokens, dropping white space and remarks. Private to the parser.

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "express/error.h"

namespace express {

struct Token {
    enum class Kind { Word, Number, String, Symbol, End };

    Kind kind = Kind::End;
    std::string_view text; // A view of the source, so it also says where the token is.
};

// An Error at the line and column where `place`, a view of `source`, begins.
Error errorAt(std::string_view source, std::string_view place, const std::string& message);

class Lexer {
public:
    // `source` must outlive the lexer and its tokens.
    explicit Lexer(std::string_view source) : m_source(source) {}

    // The next token, and End for ever after the last. Throws Error for a character that EXPRESS
    // does not have, and for a remark or string that is never closed.
    Token next();

private:
    char peek(std::size_t ahead = 0) const;
    bool skip(std::string_view expected);
    template <class Predicate>
    void skipWhile(Predicate matches);

    void skipSpaceAndRemarks();
    void skipEmbeddedRemark();
    Token::Kind skipToken();
    void skipNumber();
    void skipString();
    void skipSymbol();

    [[noreturn]] void fail(std::size_t position, const std::string& message) const;

    std::string_view m_source;
    std::size_t m_position = 0;
};

} // namespace express
