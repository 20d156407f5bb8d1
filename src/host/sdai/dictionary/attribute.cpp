#include "host/sdai/dictionary/attribute.h"

#include "host/root/rx_class.h"
#include "host/sdai/dictionary/names.h"

namespace KyDAI {

KY_DEFINE_HOST_CLASS(Attribute, KyRxObject, u"KyDAI::Attribute", nullptr)

Attribute::Attribute(std::string_view declaredName, bool isBinary,
                     const EnumerationType* enumerationType, const SelectType* selectType)
    : m_name(toLower(declaredName)), m_declaredName(declaredName), m_isBinary(isBinary),
      m_enumerationType(enumerationType), m_selectType(selectType) {}

} // namespace KyDAI
