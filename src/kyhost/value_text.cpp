/*
 * Turns a property's value into text by trying a fixed list of types and writing the first that
 * the value yields. Numbers, references and enumerations go through the record writer that STEP
 * files use, while strings are written here, so that their UTF-8 stays readable. Lists call the
 * same overloads for their elements, to any depth. The bytes collect in a string that must outlive
 * the writer.
 */
#include "kyhost/value_text.h"

#include <cstdio>

#include "host/root/errors.h"
#include "host/sdai/step/record_writer.h"
#include "host/sdai/values/enum.h"

namespace kyhost {
namespace {

using namespace KyDAI;

// Leaves all to the file's writer but what may hold a string.
class ValueWriter : private RecordWriter {
public:
    ValueWriter(std::string& text, const Model& model, bool isBinary)
        : RecordWriter([&text](std::string_view bytes) { text += bytes; }, &model),
          m_quote(isBinary ? '"' : '\'') {}

    using RecordWriter::flush;

    // As the first of the types that the value is or converts to.
    template <class... Types>
    bool writeAs(const KyRxValue& value) {
        // The comma makes a successful write count as true, and the fold over || then stops, so
        // one type at most is written.
        const auto attempt = [&]<class T>(T held) { return value >> held && (write(held), true); };
        return (attempt(Types()) || ...);
    }

private:
    void write(int value) { wrPrimitive(value); }
    void write(double value) { wrPrimitive(value); }
    void write(KyDAIObjectId value) { wrPrimitive(value); }
    void write(Boolean value) { wrBoolean(value, true, false); }
    void write(Logical value) { wrLogical(value, true, false); }
    void write(const Enum* value) { wrEnumerationStr(value->getTextValue(), true, false); }

    // Control characters stay encoded, so that a value keeps to its line.
    void write(const KyAnsiString& value) {
        // An unset string is a bare $, without quotes, which tells it from an empty one.
        if (isUnset(value))
            return wrChar('$');
        wrChar(m_quote);
        for (const char byte : value.view()) {
            // Quotes and backslashes are doubled: it's becomes 'it''s'.
            if (byte == '\'' || byte == '\\')
                wrChar(byte);
            // Without the cast, UTF-8 bytes from 0x80 up could be negative and pass for control
            // characters. A line feed, 0x0A, becomes \X\0A.
            if (const unsigned code = static_cast<unsigned char>(byte);
                code < ' ' || code == 0x7F) {
                char encoded[sizeof R"(\X\00)"];
                std::snprintf(encoded, sizeof encoded, R"(\X\%02X)", code);
                wrText(encoded);
            } else {
                wrChar(byte);
            }
        }
        wrChar(m_quote);
    }

    void write(const Select& value) {
        // Only a string member needs the local quoting; it is wrapped in its type's keyword, as
        // KEYWORD('text').
        if (value.kind() != ValueKind::String)
            return wrPrimitive(value);
        wrText(value.memberType()->keyword);
        wrChar('(');
        write(value.getString());
        wrChar(')');
    }
    void write(const Select* value) { write(*value); }

    template <class T>
    void write(const KyArray<T>& elements) {
        wrChar('(');
        for (const T& element : elements) {
            // Elements are compared by address, so equal values still get their commas: 1, 1, 2
            // gives (1,1,2), and an empty list gives ().
            if (&element != elements.begin())
                wrChar(',');
            write(element);
        }
        wrChar(')');
    }

    char m_quote;
};

} // namespace

std::string textOf(const KyRxValue& value, const Model& model, bool isBinary) {
    std::string text;
    ValueWriter writer(text, model, isBinary);
    // The order matters, because a value may convert to more than one of these types.
    if (!writer.writeAs<int, double, KyDAIObjectId, Boolean, Logical, Enum*, Select*, KyAnsiString,
                        KyArray<int>, KyArray<double>, KyArray<KyDAIObjectId>, KyArray<Select>,
                        KyArray<KyAnsiString>, KyArray<KyArray<int>>, KyArray<KyArray<double>>,
                        KyArray<KyArray<KyDAIObjectId>>>(value))
        throw KyError(KyResult::WrongKind);
    writer.flush();
    return text;
}

} // namespace kyhost
