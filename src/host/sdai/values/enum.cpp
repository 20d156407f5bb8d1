/*
 * Keeps an enumeration value as an index into its type's items and translates it to and from text.
 * Both setters end in setIntValue, which checks the range, so getTextValue can index without a
 * check.
 */
#include "host/sdai/values/enum.h"

#include "host/root/value_type_of.h"
#include "host/sdai/dictionary/enumeration_type.h"
#include "host/sdai/values/unset.h"

namespace KyDAI {

const char* Enum::getTextValue() const noexcept {
    // The unset text is a constant, so it outlives the temporary.
    return exists() ? m_type->items()[static_cast<unsigned>(m_item)].c_str()
                    : unsetAnsiString().c_str();
}

bool Enum::setIntValue(int item) noexcept {
    // The cast turns a negative number into a huge one, so one comparison refuses both ends.
    if (item != kUnset && (!m_type || static_cast<unsigned>(item) >= m_type->items().size()))
        return false;
    m_item = item;
    return true;
}

bool Enum::setTextValue(std::string_view item) noexcept {
    if (item == unsetAnsiString().view())
        return setIntValue(kUnset);
    const std::optional<int> found = m_type ? m_type->findItem(item) : std::nullopt;
    return found && setIntValue(*found);
}

bool operator>>(const KyRxValue& value, Enum& target) {
    // A boxed pointer is decided here and never tried as text. The types must be the same object,
    // because an index means something only within its own enumeration.
    if (Enum* source = nullptr; value >> source) {
        return source && source->getSchemaType() == target.getSchemaType() &&
               target.setIntValue(source->getIntValue());
    }
    KyAnsiString text;
    return value >> text && target.setTextValue(text);
}

} // namespace KyDAI

KY_DEFINE_VALUE_TYPE(KyRxValueTypeOf<KyDAI::Enum*>)
