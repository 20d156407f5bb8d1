// The value of an ENUMERATION attribute: one item of its enumeration, or none. It must not be used
// once the schema of its type is gone. With a null type it is safe, but can hold nothing.

#pragma once

#include <string_view>

#include "host/root/value_type.h"

namespace KyDAI {

class EnumerationType;

class KY_EXPORT Enum {
public:
    // What getIntValue answers when there is no item.
    static constexpr int kUnset = -1;

    constexpr explicit Enum(const EnumerationType* type = nullptr) noexcept : m_type(type) {}

    const EnumerationType* getSchemaType() const noexcept { return m_type; }

    bool exists() const noexcept { return m_item != kUnset; }
    void nullify() noexcept { m_item = kUnset; }

    // The item's place in the declaration, counted from 0.
    int getIntValue() const noexcept { return m_item; }

    // In upper case; the unset text if there is no item.
    const char* getTextValue() const noexcept;

    // False, and nothing changes, if there is no such item. Case does not matter. kUnset and the
    // unset text unset.
    bool setIntValue(int item) noexcept;
    bool setTextValue(std::string_view item) noexcept;

    // Unset equals unset, whatever the types.
    bool operator==(const Enum& other) const noexcept {
        return m_item == other.m_item && (!exists() || m_type == other.m_type);
    }

private:
    const EnumerationType* m_type;
    int m_item = kUnset;
};

// Takes an item's text, or a pointer to an Enum of the same type. Answers false, and changes
// nothing, for anything else.
KY_EXPORT bool operator>>(const KyRxValue& value, Enum& target);

} // namespace KyDAI

KY_DECLARE_VALUE_TYPE(KyDAI::Enum*);
