// An explicit attribute of a parsed schema. See Schema for ownership and threads.

#pragma once

#include <string_view>

#include "host/root/ansi_string.h"
#include "host/root/rx_object.h"

namespace KyDAI {

class EnumerationType;
class SelectType;

class KY_EXPORT Attribute : public KyRxObject {
public:
    KY_RX_CLASS(Attribute);

    const KyAnsiString& name() const noexcept { return m_name; }                 // "globalid"
    const KyAnsiString& declaredName() const noexcept { return m_declaredName; } // "GlobalId"

    // Whether the attribute, or each of its elements, is a BINARY.
    bool isBinary() const noexcept { return m_isBinary; }

    // Null unless the attribute is an enumeration.
    const EnumerationType* enumerationType() const noexcept { return m_enumerationType; }

    // Null unless the attribute, or each of its elements, is a select.
    const SelectType* selectType() const noexcept { return m_selectType; }

protected:
    Attribute(std::string_view declaredName, bool isBinary, const EnumerationType* enumerationType,
              const SelectType* selectType);

private:
    KyAnsiString m_name;
    KyAnsiString m_declaredName;
    bool m_isBinary;
    const EnumerationType* m_enumerationType;
    const SelectType* m_selectType;
};

using AttributePtr = KySmartPtr<Attribute>;

} // namespace KyDAI
