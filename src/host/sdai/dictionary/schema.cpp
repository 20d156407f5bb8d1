#include "host/sdai/dictionary/schema.h"

#include "host/root/rx_class.h"

namespace KyDAI {

KY_DEFINE_HOST_CLASS(InstanceFactory, KyRxObject, u"KyDAI::InstanceFactory", nullptr)
KY_DEFINE_HOST_CLASS(Schema, KyRxObject, u"KyDAI::Schema", nullptr)

Schema::Schema(std::string_view name) : m_name(name), m_types(KyRxDictionary::createObject()) {}

Entity* Schema::findEntity(std::string_view entityName) const noexcept {
    const auto entry = m_entitiesByName.find(entityName);
    return entry == m_entitiesByName.end() ? nullptr : entry->second;
}

} // namespace KyDAI
