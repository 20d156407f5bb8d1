#include "host/root/rx_class.h"

#include <mutex>

#include "host/root/errors.h"

KY_DEFINE_HOST_CLASS(KyRxClass, KyRxObject, u"KyRxClass", nullptr)

KyRxClass::KyRxClass(KyString name, KyRxClass* parent, KyPseudoConstructor constructor)
    : m_name(std::move(name)), m_parent(parent), m_constructor(constructor) {}

KyRxClass::~KyRxClass() = default;

const KyRxMemberCollection& KyRxClass::members() const {
    if (!m_awaitsMembers)
        return m_members;

    // Recursive, for a member constructor that looks at the members of another class.
    static std::recursive_mutex building;
    const std::lock_guard lock(building);
    if (m_awaitsMembers) {
        try {
            KyRxMemberCollectionBuilder builder(this, m_members);
            m_memberConstructor(builder, m_memberConstructorData);
        } catch (...) {
            m_members.clear();
            throw;
        }
        m_awaitsMembers = false;
    }
    return m_members;
}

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
    rxClass->m_members.clear();
    rxClass->m_awaitsMembers = constructor != nullptr;
}

KyRxObjectPtr kyrxCreateAs(const KyRxClass* rxClass) {
    if (!rxClass)
        throw KyError(KyResult::ClassNotRegistered);
    KyRxObjectPtr made = rxClass->create();
    if (!made || made->isA() == rxClass)
        return made;
    return KyRxObjectPtr::adopt(made->x(rxClass));
}
