#include "host/sdai/dictionary/enumeration_type.h"

#include "host/root/rx_class.h"
#include "host/sdai/dictionary/names.h"
#include "host/sdai/values/enum.h"

namespace KyDAI {

SpecifiedEnumPtrValueType::SpecifiedEnumPtrValueType(const KyAnsiString& enumerationName) noexcept
    : KyRxSpecifiedValueType(Desc<Enum*>::value(), enumerationName) {}

KY_DEFINE_HOST_CLASS(EnumerationType, KyRxObject, u"KyDAI::EnumerationType", nullptr)

EnumerationType::EnumerationType(std::string_view name, KyArray<KyAnsiString> items)
    : m_valueType(toLower(name)), m_items(std::move(items)) {}

std::optional<int> EnumerationType::findItem(std::string_view text) const noexcept {
    for (const KyAnsiString& item : m_items) {
        if (item.length() == text.size() && SameName()(item, text))
            return static_cast<int>(&item - m_items.begin());
    }
    return std::nullopt;
}

} // namespace KyDAI
