/*
 * Turns the tokens of one instance record into C++ values, in the order they stand in the file. A
 * reader of a whole parameter calls beginParameter, which moves m_position, and then takes the
 * value; a reader of an element leaves m_position on the aggregate's parameter. That position
 * decides whether a text is a binary, which enumeration an item belongs to and whether a reference
 * is derived, so the calls must follow the entity's parameters. A text from m_tokens is used or
 * stored before the next token is taken.
 */
#include "host/sdai/step/record_reader.h"

#include "host/sdai/dictionary/enumeration_type.h"
#include "host/sdai/dictionary/select_type.h"
#include "host/sdai/step/excerpt.h"

namespace KyDAI {
namespace {

[[noreturn]] void failUnknownItem(std::string_view item) {
    KySpfReadHelper::fail("unknown enumeration item ." + excerpt(item) + '.');
}

} // namespace

template <>
double RecordReader::read() {
    return m_tokens.skipUntilRet('$') ? unsetDouble : m_tokens.real();
}

template <>
int RecordReader::read() {
    if (m_tokens.skipUntilRet('$'))
        return unsetInteger;
    const int value = m_tokens.integer();
    // The value is returned all the same, so RecordWriter would write it back as `$`.
    if (isUnset(value))
        m_client->warn("the integer 2147483647 is the marker of an unset value, and counts as one");
    return value;
}

template <>
Logical RecordReader::read() {
    if (m_tokens.skipUntilRet('$'))
        return Logical::Unset;
    const std::string_view item = m_tokens.item();
    // Only an item of one letter can match: `.t.` gives 't', while `.TRUE.` gives NUL and falls to
    // the default.
    switch (item.size() == 1 ? item[0] : '\0') {
    case 'F':
    case 'f': return Logical::False;
    case 'T':
    case 't': return Logical::True;
    case 'U':
    case 'u': return Logical::Unknown;
    default: failUnknownItem(item);
    }
}

template <>
Boolean RecordReader::read() {
    switch (read<Logical>()) {
    case Logical::False: return Boolean::False;
    case Logical::True: return Boolean::True;
    case Logical::Unknown: failUnknownItem("U");
    case Logical::Unset: break;
    }
    return Boolean::Unset;
}

template <>
KyAnsiString RecordReader::read() {
    return readText(m_position.isBinary());
}

template <>
KyDAIObjectId RecordReader::read() {
    return m_tokens.skipUntilRet('$') ? unsetObjectId
                                      : m_client->identifierOf(m_tokens.instanceNumber());
}

// The caller names the kind, because a typed value goes by its own type and not by the
// attribute's.
KyAnsiString RecordReader::readText(bool isBinary) {
    if (m_tokens.skipUntilRet('$'))
        return unsetAnsiString();
    return m_strings.get(isBinary ? m_tokens.binary() : m_tokens.string());
}

template <class T>
KyArray<T> RecordReader::readArray() {
    if (!m_tokens.skipUntilRet('('))
        m_tokens.unexpected("a list");
    // One scratch for each T serves the whole reader and is cleared here, so no other list of the
    // same T may be half collected.
    KyVector<T>& elements = emptyScratch<T>();
    while (!m_tokens.skipUntilRet(')')) {
        // Must be asked before emplace_back, which makes the list non-empty. For `(4,7)` it is
        // false at 4 and true at 7, so one comma is expected; `()` never enters the loop.
        const bool comma = !elements.empty();
        readElement(elements.emplace_back(), comma);
    }
    return KyArray<T>(elements);
}

void RecordReader::readTypedValue(Select& select) {
    if (!m_tokens.atKeyword())
        m_tokens.unexpected("an instance name or a typed value");
    const std::string_view keyword = m_tokens.keyword();
    const SelectType* type = select.getSchemaType();
    const SelectType::Member* member = type ? type->findMember(keyword) : nullptr;
    if (!member)
        KySpfReadHelper::fail(excerpt(keyword) + " is no type of this select");

    m_tokens.expect('(');
    select.startValueOf(*member->type);
    switch (member->type->kind) {
    case ValueKind::Integer: select.setInt32(read<int>()); break;
    case ValueKind::Real: select.setDouble(read<double>()); break;
    case ValueKind::Boolean: select.setBoolean(read<Boolean>()); break;
    case ValueKind::Logical: select.setLogical(read<Logical>()); break;
    case ValueKind::String: select.setString(readText(false)); break;
    case ValueKind::Binary: select.setString(readText(true)); break;
    case ValueKind::IntegerArray: select.setInt32Array(readArray<int>()); break;
    case ValueKind::RealArray: select.setDoubleArray(readArray<double>()); break;
    case ValueKind::ReferenceArray: select.setHandleArray(readArray<KyDAIObjectId>()); break;
    case ValueKind::Enumeration:
        // With `$` no setter runs, so the select stays as startValueOf left it. The closing
        // bracket is still taken below.
        if (m_tokens.skipUntilRet('$'))
            break;
        if (const std::string_view item = m_tokens.item(); !select.setEnumeration(item))
            failUnknownItem(item);
        break;
    case ValueKind::None:
    case ValueKind::Reference: KySpfReadHelper::fail("a select cannot hold a value of this type");
    }
    m_tokens.expect(')');
}

void RecordReader::beginParameter(bool comma) {
    // The record has ended early. The index is cleared first, so that the message does not blame
    // the attribute that was read before.
    if (m_tokens.peek() == ')') {
        m_position.index = RecordPosition::kNoParameter;
        KySpfReadHelper::fail("too few parameters");
    }
    // Taken before the position moves, so a missing comma is reported against the parameter that
    // it should have followed.
    if (comma)
        m_tokens.expect(',');
    m_position.advance(comma);
}

template <class T>
KyResult RecordReader::readParameter(T& value, bool comma) {
    beginParameter(comma);
    value = read<T>();
    return KyResult::Ok;
}

template <class T>
KyResult RecordReader::readElement(T& value, bool comma) {
    if (comma)
        m_tokens.expect(',');
    value = read<T>();
    return KyResult::Ok;
}

KyResult RecordReader::rdDouble(double& value, bool, bool comma) {
    return readParameter(value, comma);
}

KyResult RecordReader::rdInt(int& value, bool, bool comma) {
    return readParameter(value, comma);
}

KyResult RecordReader::rdBoolean(Boolean& value, bool, bool comma) {
    return readParameter(value, comma);
}

KyResult RecordReader::rdLogical(Logical& value, bool, bool comma) {
    return readParameter(value, comma);
}

KyResult RecordReader::rdKyAnsiString(KyAnsiString& value, bool, bool comma) {
    return readParameter(value, comma);
}

KyResult RecordReader::rdSelect(Select& value, bool, bool comma) {
    beginParameter(comma);
    return rdPrimitive(value, false);
}

// A class that only redeclares a reference as derived is read by its supertype's reader, so this
// meets derived positions too.
KyResult RecordReader::rdReference(KyDAIObjectId& value, bool comma) {
    beginParameter(comma);
    // The ordinary read knows `$` and instance names but not `*`, so a derived position has to be
    // told apart first.
    if (m_position.isDerived()) [[unlikely]] {
        dropDerivedValue();
        value = unsetObjectId;
    } else {
        value = read<KyDAIObjectId>();
    }
    return KyResult::Ok;
}

KyResult RecordReader::rdLimitedString(char* buffer, int length, bool, bool comma) {
    beginParameter(comma);
    // Kept in a local so that `text` has characters to look at until they are copied.
    const KyAnsiString unset = unsetAnsiString();
    const std::string_view text = m_tokens.skipUntilRet('$') ? unset.view() : m_tokens.string();
    if (text.size() > static_cast<std::size_t>(length))
        KySpfReadHelper::fail("the text is longer than " + std::to_string(length) +
                              " bytes of UTF-8");
    if (text.find('\0') != std::string_view::npos)
        KySpfReadHelper::fail("the text has a NUL character");
    // copy() answers how many bytes it copied, which is where the NUL goes. With a length of 22, a
    // text of 22 bytes ends at buffer[21] and the NUL takes buffer[22], the last byte there is
    // room for.
    buffer[text.copy(buffer, text.size())] = '\0';
    return KyResult::Ok;
}

KyAnsiString RecordReader::rdEnumerationToStr(bool, bool comma) {
    beginParameter(comma);
    if (m_tokens.skipUntilRet('$'))
        return unsetAnsiString();

    const std::string_view item = m_tokens.item();
    const Entity::Parameter* parameter = m_position.parameter();
    const EnumerationType* type = parameter ? parameter->attribute->enumerationType() : nullptr;
    const std::optional<int> found = type ? type->findItem(item) : std::nullopt;
    // An attribute without an enumeration ends here too, so `type` is not null below.
    if (!found)
        failUnknownItem(item);
    // The dictionary's own text is answered, not the file's, so RecordWriter::checkItem can find
    // it by its address.
    return type->items()[static_cast<unsigned>(*found)];
}

KyResult RecordReader::rdDerive(bool comma) {
    beginParameter(comma);
    dropDerivedValue();
    return KyResult::Ok;
}

void RecordReader::dropDerivedValue() {
    if (m_tokens.skipUntilRet('*') || m_tokens.skipUntilRet('$'))
        return;
    // copyParameter passes a value of any kind and depth, so that reading goes on at the comma or
    // bracket after it. The copy itself is not used.
    KyTextBuffer<char> dropped;
    m_tokens.copyParameter(dropped);
    m_client->warn("the attribute is derived, so its value is dropped");
}

KyResult RecordReader::rdPrimitive(int& value, bool comma) {
    return readElement(value, comma);
}

KyResult RecordReader::rdPrimitive(double& value, bool comma) {
    return readElement(value, comma);
}

KyResult RecordReader::rdPrimitive(KyAnsiString& value, bool comma) {
    return readElement(value, comma);
}

KyResult RecordReader::rdPrimitive(KyDAIObjectId& value, bool comma) {
    return readElement(value, comma);
}

KyResult RecordReader::rdPrimitive(Select& value, bool comma) {
    if (comma)
        m_tokens.expect(',');
    // The first character decides: `$` empties the select, `#12` is a reference, and anything else
    // must be a typed value such as `IFCLABEL('a')`. The `#` is only peeked at, as it belongs to
    // the instance name that is read next.
    if (m_tokens.skipUntilRet('$'))
        value.nullify();
    else if (m_tokens.peek() != '#')
        readTypedValue(value);
    else if (!value.setHandle(read<KyDAIObjectId>()))
        KySpfReadHelper::fail("expected a typed value, found an instance name");
    return KyResult::Ok;
}

} // namespace KyDAI
