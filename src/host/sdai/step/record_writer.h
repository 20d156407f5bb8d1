// The writing half of the filer: the parameters of one instance record, in plain ASCII.
//
// An unset value is written as `$` whether or not the attribute is optional, and so is a reference
// to an erased instance. What no file can hold throws KyError (InvalidInput): an infinite REAL, a
// BINARY that is not the count of its unused bits (0 to 3) and then hexadecimal digits, a select
// value that the attribute's select does not admit or that has no type name, an item that its
// enumeration does not have, a reference into another model, a GlobalId that would load as too
// long.
// `comma` is false for the first parameter of a record.

#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "host/root/unicode.h"
#include "host/sdai/step/record_position.h"
#include "host/sdai/values/select.h"

namespace KyDAI {

// Takes the next piece of a file, or throws.
using ByteSink = std::function<void(std::string_view bytes)>;

class KY_EXPORT RecordWriter {
public:
    // The one who starts a record sets its number and entity.
    RecordPosition& writePosition() noexcept { return m_position; }

    void wrDouble(const double& value, bool optional, bool comma);
    void wrInt(const std::int32_t& value, bool optional, bool comma);
    void wrBoolean(const Boolean& value, bool optional, bool comma);
    void wrLogical(const Logical& value, bool optional, bool comma);
    void wrKyAnsiString(const KyAnsiString& value, bool optional, bool comma);
    void wrEnumerationStr(std::string_view item, bool optional, bool comma);
    void wrSelect(const Select& value, bool optional, bool comma);
    void wrReference(const KyDAIObjectId& value, bool comma);
    void wrDerive(bool comma);

    // At most `length` bytes of it.
    void wrLimitedString(const char* text, int length, bool optional, bool comma);

    // For aggregates, which are written in steps: start the parameter, then put it together.
    void startParameter(bool comma) {
        m_position.advance(comma);
        if (comma)
            wrChar(',');
    }

    void wrChar(char character) {
        *roomFor(1) = character;
        ++m_used;
    }
    void wrText(std::string_view text);
    void wrInstanceName(std::int64_t number);

    // A REAL has a point, and the fewest digits that read back to the same bits. A string is a
    // binary if the attribute is.
    void wrPrimitive(int value);
    void wrPrimitive(double value);
    void wrPrimitive(const KyAnsiString& value);
    void wrPrimitive(KyDAIObjectId value);
    void wrPrimitive(const Select& value);

    // "(", the elements, ")". Null and erased references are left out.
    template <class T>
    void wrElements(const KyArray<T>& elements);

    // Hands the sink what has been written so far.
    void flush();

protected:
    // References must be into `model`.
    RecordWriter(ByteSink sink, const Model* model) : m_sink(std::move(sink)), m_model(model) {}

private:
    char* roomFor(std::size_t length) {
        if (m_buffer.size() - m_used < length)
            flush();
        return m_buffer.data() + m_used;
    }

    void wrPrimitive(Boolean value);
    void wrPrimitive(Logical value);
    void wrString(std::string_view text);
    void wrBinary(const KyAnsiString& digits);
    void wrItem(std::string_view item);
    void checkAdmitted(const Select& value) const;
    void checkItem(std::string_view item) const;

    ByteSink m_sink;
    const Model* m_model;
    RecordPosition m_position;
    KyTextBuffer<char> m_encoded;
    KyTextBuffer<char> m_buffer;
    std::size_t m_used = 0;
};

} // namespace KyDAI
