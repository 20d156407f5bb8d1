/*
 * Formats the parameters of a record into m_buffer and hands the sink a piece when the next text
 * does not fit. A writer of a whole parameter calls startParameter, which puts the comma and moves
 * m_position, and then passes the value to the function for its kind; elements are written without
 * moving the position. The checks of binaries, selects and items go by that position. A refusal
 * throws after the comma may have been written, so the output then ends inside a record. The last
 * piece leaves only when flush() is called.
 */
#include "host/sdai/step/record_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "express/names.h"
#include "host/root/errors.h"
#include "host/sdai/dictionary/enumeration_type.h"
#include "host/sdai/dictionary/select_type.h"
#include "host/sdai/step/piece_size.h"
#include "host/sdai/step/string_encoding.h"

namespace KyDAI {
namespace {

// Enough for '#' and a 64-bit number (21 characters) or a double in its shortest form (24). This
// much is asked of roomFor() before the length is known, so kPieceSize must not be smaller.
constexpr std::size_t kLongestNumber = 32;

[[noreturn]] void refuse(std::string_view reason) {
    throw KyError(KyResult::InvalidInput, reason);
}

// Writes "1.", "0.25" or "1.E-6" at `first`, and answers the end.
char* formatReal(char* first, double value) {
    // Left to choose, to_chars would spell out every digit of a large whole number.
    constexpr double kLarge = 1e16;
    char* const limit = first + kLongestNumber;
    char* last = std::abs(value) < kLarge
                     ? std::to_chars(first, limit, value).ptr
                     : std::to_chars(first, limit, value, std::chars_format::scientific).ptr;
    // This looks at characters that are rewritten below, so the mark and the point are found
    // first. For 1e-6 to_chars gives "1e-06": the exponent is read as -6, the text is cut back to
    // "1", and "." and "E-6" are added, which makes "1.E-6".
    const std::string_view text(first, last);
    const std::size_t mark = text.find('e');
    const bool hasPoint = text.find('.') != std::string_view::npos;

    int exponent = 0;
    if (mark != std::string_view::npos) {
        // from_chars takes a minus sign but no plus, so "1e+20" is read from the 2 on.
        std::from_chars(first + mark + (text[mark + 1] == '+' ? 2 : 1), last, exponent);
        last = first + mark;
    }
    if (!hasPoint)
        *last++ = '.';
    if (exponent != 0) {
        *last++ = 'E';
        last = std::to_chars(last, limit, exponent).ptr;
    }
    return last;
}

} // namespace

void RecordWriter::flush() {
    // On the first call the buffer has no size and nothing is used, so the sink is not called and
    // the buffer only gets its room.
    if (m_used > 0)
        m_sink({m_buffer.data(), std::exchange(m_used, 0)});
    m_buffer.resize(kPieceSize);
}

void RecordWriter::wrText(std::string_view text) {
    // A text longer than the buffer goes straight to the sink, after what is waiting, so that the
    // order holds. One of exactly kPieceSize bytes still fits an emptied buffer.
    if (text.size() > kPieceSize) {
        flush();
        m_sink(text);
    } else {
        char* place = roomFor(text.size());
        m_used += text.copy(place, text.size());
    }
}

void RecordWriter::wrInstanceName(std::int64_t number) {
    char* first = roomFor(kLongestNumber);
    *first = '#';
    // Only what was written is counted: for 12 the end is first + 3, and the rest of the room
    // stays free.
    m_used += static_cast<std::size_t>(
        std::to_chars(first + 1, first + kLongestNumber, number).ptr - first);
}

void RecordWriter::wrPrimitive(int value) {
    if (isUnset(value))
        return wrChar('$');
    char* first = roomFor(kLongestNumber);
    m_used +=
        static_cast<std::size_t>(std::to_chars(first, first + kLongestNumber, value).ptr - first);
}

void RecordWriter::wrPrimitive(double value) {
    if (isUnset(value))
        return wrChar('$');
    if (std::isinf(value))
        refuse("an infinite REAL cannot be written");
    char* first = roomFor(kLongestNumber);
    m_used += static_cast<std::size_t>(formatReal(first, value) - first);
}

void RecordWriter::wrPrimitive(Boolean value) {
    if (isUnset(value))
        return wrChar('$');
    if (value != Boolean::False && value != Boolean::True)
        refuse("a BOOLEAN has a code that means nothing");
    wrText(value == Boolean::True ? ".T." : ".F.");
}

void RecordWriter::wrPrimitive(Logical value) {
    switch (value) {
    case Logical::False: return wrText(".F.");
    case Logical::True: return wrText(".T.");
    case Logical::Unknown: return wrText(".U.");
    case Logical::Unset: return wrChar('$');
    }
    refuse("a LOGICAL has a code that means nothing");
}

void RecordWriter::wrPrimitive(const KyAnsiString& value) {
    m_position.isBinary() ? wrBinary(value) : wrString(value);
}

void RecordWriter::wrPrimitive(KyDAIObjectId value) {
    if (isUnset(value))
        return wrChar('$');
    // The file names an instance by its number alone, so a number from another model could point
    // at the wrong instance.
    if (value.model() != m_model)
        refuse("a reference into another model cannot be written");
    wrInstanceName(value.number());
}

void RecordWriter::wrPrimitive(const Select& value) {
    const ValueKind kind = value.kind();
    if (kind == ValueKind::None || kind == ValueKind::Reference) {
        if (kind == ValueKind::Reference)
            checkAdmitted(value);
        return wrPrimitive(value.getHandle());
    }
    if (value.memberType()->keyword.isEmpty())
        refuse("a select whose value has no type name cannot be written");
    checkAdmitted(value);

    wrText(value.memberType()->keyword);
    wrChar('(');
    // Three kinds share KyAnsiString, and only `kind` tells them apart: a string is put in
    // apostrophes, a binary in quotation marks, an item between dots.
    value.visit([&]<class T>(const T& held) {
        if constexpr (std::is_same_v<T, KyAnsiString>) {
            kind == ValueKind::String   ? wrString(held)
            : kind == ValueKind::Binary ? wrBinary(held)
                                        : wrItem(held);
        } else if constexpr (requires { held.size(); }) {
            wrElements(held);
        } else if constexpr (!std::is_same_v<T, std::monostate>) {
            wrPrimitive(held);
        }
    });
    wrChar(')');
}

// A select of the attribute's own type has looked up the members that it took, and its items,
// unless a client has started it on a member of its own choosing. Any other may hold anything,
// whose type name would be written as it stands.
void RecordWriter::checkAdmitted(const Select& value) const {
    const Entity::Parameter* parameter = m_position.parameter();
    const SelectType* type = parameter ? parameter->attribute->selectType() : nullptr;
    if (!type)
        return;
    if (value.getSchemaType() == type &&
        (value.kind() == ValueKind::Reference || type->admits(*value.memberType()))) [[likely]]
        return;

    if (value.kind() == ValueKind::Reference) {
        // An unset reference passes in any select, since it is written as `$`.
        if (!type->hasEntityMembers() && !isUnset(value.getHandle()))
            refuse("a reference in a select that admits no entity cannot be written");
        return;
    }
    const SelectType::Member* member = type->findMember(value.memberType()->keyword);
    if (!member)
        refuse("a typed value whose type the select does not admit cannot be written");
    // The name alone is not enough: another select may use it for a different type, so both must
    // point at the same type object.
    if (member->type != value.memberType())
        refuse("a typed value that is not of its type's kind cannot be written");
    const KyAnsiString item = value.getString();
    if (member->enumeration && !isUnset(item) && !member->enumeration->findItem(item))
        refuse("an item that its enumeration does not have cannot be written");
}

// An attribute's member holds an item of its own enumeration, whose text is found by its address,
// unless it has been given the value of another enumeration.
void RecordWriter::checkItem(std::string_view item) const {
    const Entity::Parameter* parameter = m_position.parameter();
    const EnumerationType* type = parameter ? parameter->attribute->enumerationType() : nullptr;
    if (!type || item == unsetAnsiString().view())
        return;
    // Comparing addresses finds the dictionary's own text without comparing characters. An equal
    // text that is kept elsewhere goes on to findItem.
    const auto isThat = [&](const KyAnsiString& each) { return each.c_str() == item.data(); };
    if (std::ranges::any_of(type->items(), isThat)) [[likely]]
        return;
    if (!type->findItem(item))
        refuse("an item that its enumeration does not have cannot be written");
}

template <class T>
void RecordWriter::wrElements(const KyArray<T>& elements) {
    wrChar('(');
    // Set by the first element that is written, not the first in the list, so dropped references
    // leave no stray comma: null, #5, null, #7 becomes `(#5,#7)`.
    bool comma = false;
    for (const T& element : elements) {
        if constexpr (std::is_same_v<T, KyDAIObjectId>) {
            if (isUnset(element))
                continue;
        }
        if (std::exchange(comma, true))
            wrChar(',');
        wrPrimitive(element);
    }
    wrChar(')');
}

// The template's body is in this file alone, so an element type needs a line here before other
// files can write arrays of it.
template void RecordWriter::wrElements(const KyArray<int>&);
template void RecordWriter::wrElements(const KyArray<double>&);
template void RecordWriter::wrElements(const KyArray<KyAnsiString>&);
template void RecordWriter::wrElements(const KyArray<KyDAIObjectId>&);
template void RecordWriter::wrElements(const KyArray<Select>&);

void RecordWriter::wrString(std::string_view text) {
    if (text == unsetAnsiString().view())
        return wrChar('$');
    if (!std::ranges::all_of(text, isPlainCharacter)) {
        m_encoded.clear();
        encodeString(text, m_encoded);
        // From here `text` looks into m_encoded, which must stay unchanged until wrText has taken
        // the characters.
        text = m_encoded;
    }
    wrChar('\'');
    wrText(text);
    wrChar('\'');
}

void RecordWriter::wrBinary(const KyAnsiString& digits) {
    if (isUnset(digits))
        return wrChar('$');
    if (!std::ranges::all_of(digits.view(), isHexadecimalDigit))
        refuse("a BINARY that is not hexadecimal cannot be written");
    // An empty text passes the check above, so it is ruled out before its first digit is read. The
    // text 0ff passes, with 0 as the count, and is written as "0FF".
    if (digits.isEmpty() || !isUnusedBitCount(digits.view()[0]))
        refuse("a BINARY that does not start with the count of its unused bits cannot be written");
    wrChar('"');
    for (const char digit : digits.view())
        wrChar(express::toUpper(digit));
    wrChar('"');
}

void RecordWriter::wrItem(std::string_view item) {
    if (item == unsetAnsiString().view())
        return wrChar('$');
    wrChar('.');
    wrText(item);
    wrChar('.');
}

void RecordWriter::wrDouble(const double& value, bool, bool comma) {
    startParameter(comma);
    wrPrimitive(value);
}

void RecordWriter::wrInt(const std::int32_t& value, bool, bool comma) {
    startParameter(comma);
    wrPrimitive(value);
}

void RecordWriter::wrBoolean(const Boolean& value, bool, bool comma) {
    startParameter(comma);
    wrPrimitive(value);
}

void RecordWriter::wrLogical(const Logical& value, bool, bool comma) {
    startParameter(comma);
    wrPrimitive(value);
}

void RecordWriter::wrKyAnsiString(const KyAnsiString& value, bool, bool comma) {
    // The position must move before the value is written, because wrPrimitive asks it whether this
    // text is a binary.
    startParameter(comma);
    wrPrimitive(value);
}

void RecordWriter::wrEnumerationStr(std::string_view item, bool, bool comma) {
    startParameter(comma);
    // Must follow startParameter, since the enumeration is found through the new position.
    checkItem(item);
    wrItem(item);
}

void RecordWriter::wrSelect(const Select& value, bool, bool comma) {
    startParameter(comma);
    wrPrimitive(value);
}

// A class that only redeclares a reference as derived is written by its supertype's writer, so
// this meets derived positions too. Whatever the member holds, the file has no value there.
void RecordWriter::wrReference(const KyDAIObjectId& value, bool comma) {
    startParameter(comma);
    if (m_position.isDerived())
        wrChar('*');
    else
        wrPrimitive(value);
}

void RecordWriter::wrDerive(bool comma) {
    startParameter(comma);
    wrChar('*');
}

// A load takes no more than `length` bytes of the UTF-8 that it decodes.
void RecordWriter::wrLimitedString(const char* text, int length, bool, bool comma) {
    startParameter(comma);
    const auto limit = static_cast<std::size_t>(length);
    // strnlen stops at the limit, so a text that fills its room needs no NUL.
    const std::string_view limited(text, strnlen(text, limit));
    // char may be signed. Without the cast, a byte such as 0xC3 would then be negative and count
    // as ASCII.
    const auto isAscii = [](char byte) { return static_cast<unsigned char>(byte) < 0x80; };
    // An ASCII character is one byte of UTF-8 and strnlen has kept the text within the limit, so
    // the decoded length is worked out only for other texts.
    if (!std::ranges::all_of(limited, isAscii) && decodedLength(limited) > limit) {
        refuse("a text that would load as more than " + std::to_string(length) +
               " bytes of UTF-8 cannot be written");
    }
    wrString(limited);
}

} // namespace KyDAI
