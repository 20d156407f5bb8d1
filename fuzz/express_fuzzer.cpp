// Any text is a schema or is refused with a place in it, and the dictionary agrees with the parser.

#include <algorithm>
#include <optional>
#include <string>

#include "express/parser.h"
#include "fuzzer.h"
#include "host/sdai/dictionary/schema.h"

namespace {

std::optional<express::Schema> parsed(std::string_view text) {
    try {
        return express::parse(text);
    } catch (const express::Error& error) {
        // One more than the newlines, because the last line need not end in one: "a\nb" has two
        // lines, and empty text has one.
        const auto lines = static_cast<std::size_t>(std::ranges::count(text, '\n')) + 1;
        require(error.line() >= 1 && error.line() <= lines, "an error is on a line of the text");
        return std::nullopt;
    }
}

// Follows every pointer that the parser has resolved.
void visit(const express::Schema& schema) {
    // Resolving and spelling a type makes use of the pointers behind it, so a bad one shows here.
    const auto follow = [](const express::TypeRef& type) {
        require(!express::toString(express::resolved(type)).empty(), "a type has a spelling");
    };
    for (const express::TypeDecl& type : schema.types) {
        // Compares addresses and not names, so a lookup that answers another declaration of the
        // same name fails as well.
        require(schema.findType(type.name) == &type, "a type is found by its name");
        follow(type.underlying);
        for (const express::TypeRef* member : express::flattenedMembers(type))
            follow(*member);
    }
    for (const express::EntityDecl& entity : schema.entities) {
        require(schema.findEntity(entity.name) == &entity, "an entity is found by its name");
        for (const express::ExplicitAttribute& attribute : entity.explicitAttributes)
            follow(attribute.type);
        for (const express::DerivedAttribute& attribute : entity.derivedAttributes)
            follow(attribute.type);
        // An inverse has no type of its own to follow; it points to the attribute that it inverts.
        for (const express::InverseAttribute& inverse : entity.inverseAttributes)
            follow(inverse.attribute->type);
    }
}

// Has the same text read again into a dictionary and compares the two. Nothing is caught here, so
// a text that the parser accepts and the dictionary refuses ends the run as a finding.
void compareWithDictionary(const express::Schema& schema, const char* text) {
    const KyDAI::SchemaPtr dictionary = ExpRT::initSchema(text);
    for (const express::EntityDecl& declared : schema.entities) {
        std::size_t attributes = 0;
        // Counts the explicit attributes up the chain of supertypes: an entity with two of its own
        // and three inherited must have five parameters. Derived and inverse attributes do not
        // count.
        for (const express::EntityDecl* each = &declared; each; each = each->supertype)
            attributes += each->explicitAttributes.size();
        const KyDAI::Entity* entity = dictionary->findEntity(declared.name);
        require(entity && entity->parameters().size() == attributes,
                "the dictionary has each entity, with all its attributes");
    }
}

} // namespace

int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<express::Schema> schema = parsed(text)) {
        visit(*schema);
        // The dictionary takes a C string, which ends at the first zero byte, so with one inside
        // it would see less than the parser did. The copy supplies the terminator that the
        // fuzzer's bytes lack.
        if (text.find('\0') == std::string_view::npos)
            compareWithDictionary(*schema, std::string(text).c_str());
    }
    return 0;
}
