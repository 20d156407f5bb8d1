/*
 * Reads the text by recursive descent with one token of lookahead, and parse() hands the outcome
 * to resolve(), which turns names into pointers. Until then a name is only a view of the text, so
 * the text must stay in place until resolve() is done. m_token is the token not yet taken and
 * m_previous the text of the last one taken; accept() takes a token if it matches, expect() throws
 * if it does not, and both move on through advance(). The first fault ends the parse.
 */
#include "express/parser.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <utility>

#include "express/lexer.h"
#include "express/resolver.h"
#include "express/syntax.h"

namespace express {
namespace {

using syntax::Name;

// The words that give declarations their structure. None can be a name or stand in an expression,
// which is how a missing semicolon is noticed.
constexpr std::string_view kReservedWords[] = {
    "ARRAY",      "BAG",       "BINARY", "BOOLEAN",     "DERIVE", "END_ENTITY",
    "END_SCHEMA", "END_TYPE",  "ENTITY", "ENUMERATION", "FOR",    "FUNCTION",
    "INTEGER",    "INVERSE",   "LIST",   "LOGICAL",     "NUMBER", "OF",
    "OPTIONAL",   "REAL",      "RULE",   "SELECT",      "SET",    "STRING",
    "SUBTYPE",    "SUPERTYPE", "TYPE",   "UNIQUE",      "WHERE"};

constexpr std::pair<std::string_view, TypeRef::Kind> kSimpleTypes[] = {
    {"INTEGER", TypeRef::Kind::Integer}, {"REAL", TypeRef::Kind::Real},
    {"NUMBER", TypeRef::Kind::Number},   {"BOOLEAN", TypeRef::Kind::Boolean},
    {"LOGICAL", TypeRef::Kind::Logical}, {"STRING", TypeRef::Kind::String},
    {"BINARY", TypeRef::Kind::Binary}};

constexpr std::pair<std::string_view, TypeRef::AggregateKind> kAggregates[] = {
    {"ARRAY", TypeRef::AggregateKind::Array},
    {"BAG", TypeRef::AggregateKind::Bag},
    {"LIST", TypeRef::AggregateKind::List},
    {"SET", TypeRef::AggregateKind::Set}};

bool isReserved(std::string_view word) {
    return std::ranges::any_of(kReservedWords,
                               [word](std::string_view other) { return sameName(word, other); });
}

// The bracket that closes `token`, or 0 if it opens none.
char closingBracket(const Token& token) {
    // A string token keeps its quotes, so a bracket in a string is not taken for one here.
    if (token.text == "(")
        return ')';
    if (token.text == "[")
        return ']';
    return token.text == "{" ? '}' : '\0';
}

// From the start of `first` to the end of `last`.
std::string_view span(std::string_view first, std::string_view last) {
    return {first.data(), last.data() + last.size()};
}

// A descent with a function for each production. What can nest without limit (brackets, aggregates,
// functions) is read in a loop, so that no text can exhaust the stack.
class Parser {
public:
    // m_lexer is declared before m_token and so is ready when the first token is read from it.
    // That read can already throw.
    explicit Parser(std::string_view source)
        : m_source(source), m_lexer(source), m_token(m_lexer.next()) {}

    syntax::Schema parseSchema() && {
        expect("SCHEMA");
        m_schema.name = expectName();
        if (m_token.kind == Token::Kind::String) // Its version.
            advance();
        expect(";");
        // At the end of the text parseDeclaration() throws, so a missing END_SCHEMA cannot keep
        // this loop going.
        while (!at("END_SCHEMA"))
            parseDeclaration();
        if (m_schema.declaredNames.empty())
            fail(m_token.text, "the schema declares nothing");
        expectEnd("END_SCHEMA");
        if (m_token.kind != Token::Kind::End)
            failExpecting("the end of the text");
        return std::move(m_schema);
    }

private:
    // Declarations

    void parseDeclaration() {
        if (accept("TYPE"))
            m_schema.types.push_back(parseTypeDecl());
        else if (accept("ENTITY"))
            m_schema.entities.push_back(parseEntityDecl());
        else if (accept("FUNCTION"))
            m_schema.functions.push_back(skipDeclaration("FUNCTION", "END_FUNCTION"));
        else if (accept("RULE"))
            m_schema.rules.push_back(skipDeclaration("RULE", "END_RULE"));
        else if (accept("PROCEDURE"))
            skipDeclaration("PROCEDURE", "END_PROCEDURE");
        else if (accept("SUBTYPE_CONSTRAINT"))
            skipDeclaration("SUBTYPE_CONSTRAINT", "END_SUBTYPE_CONSTRAINT");
        else if (accept("CONSTANT"))
            skipDeclaration("CONSTANT", "END_CONSTANT");
        else
            failExpecting("a declaration or 'END_SCHEMA'");
    }

    // The names go into one list, whatever the kind of declaration, so that the resolver can
    // refuse a type and an entity, or a function, of the same name.
    Name parseDeclaredName() { return m_schema.declaredNames.emplace_back(expectName()); }

    syntax::TypeDecl parseTypeDecl() {
        syntax::TypeDecl type;
        type.name = parseDeclaredName();
        expect("=");
        if (accept("ENUMERATION")) {
            expect("OF");
            type.kind = TypeDecl::Kind::Enumeration;
            type.choices = parseNameList();
        } else if (accept("SELECT")) {
            type.kind = TypeDecl::Kind::Select;
            type.choices = parseNameList();
        } else {
            type.underlying = parseType();
        }
        expect(";");
        if (accept("WHERE"))
            skipConstraints();
        expectEnd("END_TYPE");
        return type;
    }

    syntax::EntityDecl parseEntityDecl() {
        syntax::EntityDecl entity;
        entity.name = parseDeclaredName();
        entity.isAbstract = accept("ABSTRACT");
        // `ABSTRACT SUPERTYPE;` is complete without OF, so the clause is then read only if OF
        // follows. Without ABSTRACT the word SUPERTYPE must have its OF, and expect() reports it
        // if it is missing.
        if (accept("SUPERTYPE") && (at("OF") || !entity.isAbstract)) {
            expect("OF");
            entity.supertypeOf = parseSupertypeExpression();
        }
        if (accept("SUBTYPE")) {
            expect("OF");
            entity.subtypeOf = parseNameList();
        }
        expect(";");

        // The words that can follow, such as DERIVE and END_ENTITY, are reserved, which is what
        // ends the list. The clauses from here on are taken in this order alone; one out of place
        // is reported by expectEnd().
        while (atName())
            entity.explicitAttributes.push_back(parseExplicitAttributes());
        if (accept("DERIVE")) {
            do
                entity.derivedAttributes.push_back(parseDerivedAttribute());
            while (atName());
        }
        if (accept("INVERSE")) {
            do
                entity.inverseAttributes.push_back(parseInverseAttribute());
            while (atName());
        }
        if (accept("UNIQUE"))
            skipConstraints();
        if (accept("WHERE"))
            skipConstraints();
        expectEnd("END_ENTITY");
        return entity;
    }

    // `(ONEOF (a, b) ANDOR c)`. Answers the entities that it names.
    std::vector<Name> parseSupertypeExpression() {
        std::vector<Name> names;
        expect("(");
        // For the text above, depth goes from 1 to 2 at ONEOF, a and b are taken, the bracket
        // after b brings it back to 1, and the one after c to 0. An operator or comma ends the
        // inner loop because another operand must follow. At depth 0 nothing more is tried, so
        // what follows the expression is left alone.
        for (std::size_t depth = 1; depth > 0;) {
            while (accept("ONEOF") || at("(")) {
                expect("(");
                ++depth;
            }
            names.push_back(expectName());
            while (depth > 0 && !accept(",") && !accept("AND") && !accept("ANDOR")) {
                expect(")");
                --depth;
            }
        }
        return names;
    }

    std::vector<Name> parseNames() {
        std::vector<Name> names;
        do
            names.push_back(expectName());
        while (accept(","));
        return names;
    }

    std::vector<Name> parseNameList() {
        expect("(");
        std::vector<Name> names = parseNames();
        expect(")");
        return names;
    }

    // Attributes

    syntax::ExplicitAttributes parseExplicitAttributes() {
        syntax::ExplicitAttributes attributes;
        attributes.names = parseNames();
        expect(":");
        attributes.optional = accept("OPTIONAL");
        attributes.type = parseType();
        expect(";");
        return attributes;
    }

    syntax::DerivedAttribute parseDerivedAttribute() {
        syntax::DerivedAttribute attribute;
        // SELF is not reserved, so the check for it must come before expectName(), which would
        // take it as the attribute's name.
        if (accept("SELF")) {
            expect("\\");
            attribute.redeclaredEntity = expectName();
            expect(".");
        }
        attribute.name = expectName();
        expect(":");
        attribute.type = parseType();
        expect(":=");
        skipExpression();
        expect(";");
        return attribute;
    }

    syntax::InverseAttribute parseInverseAttribute() {
        syntax::InverseAttribute attribute;
        attribute.name = expectName();
        expect(":");
        // Only SET and BAG are let through. A LIST or ARRAY stays the current token and fails in
        // expectName(), being reserved.
        if (const auto aggregate = at("SET") || at("BAG") ? acceptOneOf(kAggregates) : std::nullopt)
            attribute.type.aggregates.push_back(parseAggregate(*aggregate));
        attribute.type.base.kind = TypeRef::Kind::Named;
        attribute.type.baseName = expectName();
        expect("FOR");
        attribute.attribute = expectName();
        expect(";");
        return attribute;
    }

    // Types

    syntax::Type parseType() {
        // The aggregates are kept outermost first: `LIST OF SET OF REAL` gives LIST, SET and the
        // base REAL. The resolver links them from the last to the first.
        syntax::Type type;
        for (;;) {
            const auto aggregate = acceptOneOf(kAggregates);
            if (!aggregate)
                break;
            if (type.aggregates.size() == kMaxDepth)
                fail(m_previous, "aggregates are nested too deeply");
            type.aggregates.push_back(parseAggregate(*aggregate));
        }
        if (const auto simple = acceptOneOf(kSimpleTypes)) {
            type.base = parseSimpleType(*simple);
        } else if (atName()) {
            type.base.kind = TypeRef::Kind::Named;
            type.baseName = advance();
        } else {
            failExpecting("a type");
        }
        return type;
    }

    // What stands between an aggregate's keyword and the type of its elements.
    TypeRef parseAggregate(TypeRef::AggregateKind kind) {
        const bool isArray = kind == TypeRef::AggregateKind::Array;
        TypeRef type;
        type.kind = TypeRef::Kind::Aggregate;
        type.aggregate = kind;
        if (isArray || at("["))
            parseBounds(type);
        expect("OF");
        // OPTIONAL is taken for an ARRAY alone, UNIQUE for an ARRAY or a LIST. Elsewhere the word
        // is left standing, and as it is reserved, the reading of the element type fails on it.
        type.optionalElements = isArray && accept("OPTIONAL");
        type.unique = (isArray || kind == TypeRef::AggregateKind::List) && accept("UNIQUE");
        return type;
    }

    void parseBounds(TypeRef& type) {
        expect("[");
        const std::string_view lower = skipExpression();
        expect(":");
        const std::string_view upper = skipExpression();
        expect("]");
        type.lowerBound = integerLiteral(lower);
        type.upperBound = integerLiteral(upper);
        // `[1:?]` gives 1, no upper bound and no computed text. `[0:UpperIndex]` gives 0, no upper
        // bound and the text "0:UpperIndex", which is how the two are told apart.
        if (!type.lowerBound || (!type.upperBound && upper != "?"))
            type.computedBounds = span(lower, upper);
    }

    TypeRef parseSimpleType(TypeRef::Kind kind) {
        const bool hasLength = kind == TypeRef::Kind::String || kind == TypeRef::Kind::Binary;
        TypeRef type;
        type.kind = kind;
        if ((hasLength || kind == TypeRef::Kind::Real) && accept("(")) {
            type.width = integerLiteral(skipExpression());
            expect(")");
            type.fixed = hasLength && accept("FIXED");
        }
        return type;
    }

    // Empty if `expression` is anything else.
    std::optional<int> integerLiteral(std::string_view expression) const {
        const char* const end = expression.data() + expression.size();
        int value = 0;
        const auto [stop, error] = std::from_chars(expression.data(), end, value);
        // Text such as "UpperIndex" or "1.5" leaves characters unread and gives an empty answer. A
        // number too large for an int is read to its end, so it passes this test and is caught by
        // the next one.
        if (stop != end)
            return std::nullopt;
        if (error != std::errc())
            fail(expression, "this number is out of range");
        return value;
    }

    // What is passed over

    // Stops before the first token that cannot belong to the expression, and answers its text.
    // Brackets must match; nothing else is checked.
    std::string_view skipExpression() {
        if (atExpressionEnd())
            failExpecting("an expression");
        const std::string_view first = m_token.text;
        std::string awaited; // Closing brackets, the innermost last.
        // For `f(a[1]);` the list grows to ")" and then ")]", and each closing bracket takes off
        // the last entry. The semicolon is reached with the list empty and ends the expression.
        // With a bracket still open, a semicolon, a reserved word or the end of the text goes to
        // expect(), which names the bracket that is missing.
        while (!awaited.empty() || !atExpressionEnd()) {
            if (const char closing = closingBracket(m_token)) {
                awaited.push_back(closing);
                advance();
            } else if (atExpressionEnd() && !at(":")) { // In brackets a colon is an operator.
                expect(std::string(1, awaited.back()));
                awaited.pop_back();
            } else {
                advance();
            }
        }
        return span(first, m_previous);
    }

    bool atExpressionEnd() const {
        switch (m_token.kind) {
        // The end of the text counts, or skipExpression() would go on for ever after the last
        // token.
        case Token::Kind::End: return true;
        case Token::Kind::Word: return isReserved(m_token.text);
        case Token::Kind::Symbol:
            return at(";") || at(":") || at(":=") || at(")") || at("]") || at("}");
        default: return false;
        }
    }

    // The rules of a UNIQUE or WHERE clause, each with or without a label.
    void skipConstraints() {
        do {
            // A label and a rule look alike at first, so both are read as expressions: in `WR1 : x
            // > 0;` the first call takes WR1, and the colon shows that the rule is still to come.
            skipExpression();
            if (accept(":"))
                skipExpression();
            expect(";");
        } while (!atExpressionEnd());
    }

    // All that follows `keyword`, declarations of the same kind included. Answers the name.
    Name skipDeclaration(std::string_view keyword, std::string_view endKeyword) {
        const Name name = parseDeclaredName();
        // With a second FUNCTION inside the first, depth goes 1, 2, 1, 0. The step of the loop
        // also takes the last end keyword, so only its semicolon remains. Keywords in strings and
        // remarks do not count: a string token includes its quotes, and the lexer drops remarks.
        for (std::size_t depth = 1; depth > 0; advance()) {
            // Reported at the name, since the end of the text would not show which declaration is
            // open.
            if (m_token.kind == Token::Kind::End)
                fail(name, "'" + std::string(name) + "' has no " + std::string(endKeyword));
            if (at(keyword))
                ++depth;
            else if (at(endKeyword))
                --depth;
        }
        expect(";");
        return name;
    }

    // Tokens

    // Answers the text of the token that it leaves.
    std::string_view advance() {
        m_previous = m_token.text;
        m_token = m_lexer.next();
        return m_previous;
    }

    bool at(std::string_view text) const { return sameName(m_token.text, text); }
    bool atName() const { return m_token.kind == Token::Kind::Word && !isReserved(m_token.text); }

    bool accept(std::string_view text) {
        if (!at(text))
            return false;
        advance();
        return true;
    }

    template <class Meaning, std::size_t Count>
    std::optional<Meaning> acceptOneOf(const std::pair<std::string_view, Meaning> (&words)[Count]) {
        for (const auto& [word, meaning] : words) {
            if (accept(word))
                return meaning;
        }
        return std::nullopt;
    }

    void expect(std::string_view text) {
        if (!accept(text))
            failExpecting("'" + std::string(text) + "'");
    }

    void expectEnd(std::string_view endKeyword) {
        expect(endKeyword);
        expect(";");
    }

    Name expectName() {
        if (!atName())
            failExpecting("a name");
        return advance();
    }

    [[noreturn]] void failExpecting(const std::string& expected) const {
        // A string may run over several lines, so only its kind is told.
        std::string found = "'" + std::string(m_token.text) + "'";
        if (m_token.kind == Token::Kind::End)
            found = "the end of the text";
        else if (m_token.kind == Token::Kind::String)
            found = "a string";
        fail(m_token.text, "expected " + expected + ", found " + found);
    }

    [[noreturn]] void fail(std::string_view place, const std::string& message) const {
        throw errorAt(m_source, place, message);
    }

    std::string_view m_source;
    Lexer m_lexer;
    Token m_token;
    std::string_view m_previous;
    syntax::Schema m_schema;
};

} // namespace

Schema parse(std::string_view text) {
    // The written schema is a temporary that lives until resolve() returns. The Schema that comes
    // back has its own copies of the names.
    return resolve(Parser(text).parseSchema(), text);
}

} // namespace express
