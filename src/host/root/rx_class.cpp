#include "host/root/rx_class.h"

#include "host/root/errors.h"

KY_DEFINE_HOST_CLASS(KyRxClass, KyRxObject, u"KyRxClass", nullptr)

KyRxClass::KyRxClass(KyString name, KyRxClass* parent, KyPseudoConstructor constructor)
    : m_name(std::move(name)), m_parent(parent), m_constructor(constructor) {}

KyRxClass::~KyRxClass() = default;

KyRxObjectPtr KyRxClass::getX(const KyRxClass* protocol) const {
    for (const auto& [offeredAs, extension] : m_extensions) {
        if (offeredAs == protocol)
            return extension;
    }
    return nullptr;
}

void KyRxClass::setX(const KyRxClass* protocol, KyRxObjectPtr extension) {
    std::erase_if(m_extensions, [&](const auto& entry) { return entry.first == protocol; });
    if (extension)
        m_extensions.emplace_back(protocol, std::move(extension));
}

void kyrxSetMemberConstructor(KyRxClass* rxClass, KyMemberConstructor constructor, void* data) {
    if (!rxClass)
        throw KyError(KyResult::ClassNotRegistered);
    rxClass->m_memberConstructor = constructor;
    rxClass->m_memberConstructorData = data;
}

KyRxObjectPtr kyrxCreateAs(const KyRxClass* rxClass) {
    if (!rxClass)
        throw KyError(KyResult::ClassNotRegistered);
    KyRxObjectPtr made = rxClass->create();
    if (!made || made->isA() == rxClass)
        return made;
    return KyRxObjectPtr::adopt(made->x(rxClass));
}
