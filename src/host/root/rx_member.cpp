#include "host/root/rx_member.h"

#include "host/root/rx_class.h"

KY_DEFINE_HOST_CLASS(KyRxMember, KyRxObject, u"KyRxMember", nullptr)

KyRxMember::KyRxMember() noexcept = default;

KyRxMember::~KyRxMember() {
    deleteMember(this);
}

void KyRxMember::init(const KyString& name, const KyRxValueType* type,
                      const KyRxObject* owner) noexcept {
    m_name = name;
    m_type = type;
    m_owner = owner;
}

void KyRxMember::deleteMember(const KyRxMember* member) noexcept {
    if (!member)
        return;
    if (KyRxMemberCollection* collection = std::exchange(member->m_collection, nullptr))
        std::erase(collection->m_members, member);
    member->m_type = nullptr;
    member->m_owner = nullptr;
}
