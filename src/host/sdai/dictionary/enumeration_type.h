// An ENUMERATION of a parsed schema. Items are numbered from 0 in the order of the text.
// See Schema for ownership and threads.

#pragma once

#include <optional>
#include <string_view>

#include "host/root/rx_object.h"
#include "host/root/specified_value_type.h"

namespace KyDAI {

// The value type of a KyDAI::Enum* that points at a value of one particular enumeration.
class KY_EXPORT SpecifiedEnumPtrValueType final : public KyRxSpecifiedValueType {
public:
    explicit SpecifiedEnumPtrValueType(const KyAnsiString& enumerationName) noexcept;
};

class KY_EXPORT EnumerationType : public KyRxObject {
public:
    KY_RX_CLASS(EnumerationType);

    // In lower case.
    const KyAnsiString& name() const noexcept { return m_valueType.specification(); }

    // In upper case.
    const KyArray<KyAnsiString>& items() const noexcept { return m_items; }

    // Case does not matter.
    std::optional<int> findItem(std::string_view text) const noexcept;

    // The same object on every call.
    const SpecifiedEnumPtrValueType* getSpecifiedValueType() const noexcept { return &m_valueType; }

protected:
    EnumerationType(std::string_view name, KyArray<KyAnsiString> items);

private:
    SpecifiedEnumPtrValueType m_valueType;
    KyArray<KyAnsiString> m_items;
};

} // namespace KyDAI
