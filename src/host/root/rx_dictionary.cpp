#include "host/root/rx_dictionary.h"

#include "host/root/rx_class.h"

KY_DEFINE_HOST_CLASS(KyRxDictionary, KyRxObject, u"KyRxDictionary", kyrxConstruct<KyRxDictionary>)

KySmartPtr<KyRxDictionary> KyRxDictionary::createObject() {
    return KyRxObjectImpl<KyRxDictionary>::createObject();
}

KyRxObjectPtr KyRxDictionary::getAt(const KyString& key) const {
    const auto entry = m_objects.find(key);
    return entry == m_objects.end() ? nullptr : entry->second;
}

KyRxObjectPtr KyRxDictionary::putAt(const KyString& key, KyRxObjectPtr object) {
    return std::exchange(m_objects[key], std::move(object));
}

KyRxObjectPtr KyRxDictionary::remove(const KyString& key) {
    auto entry = m_objects.extract(key);
    return entry ? std::move(entry.mapped()) : nullptr;
}

KySmartPtr<KyRxDictionary> kyrxServiceDictionary() {
    // Never released: a module may stop while the process exits.
    static KyRxDictionary* const services = KyRxDictionary::createObject().detach();
    return services;
}
