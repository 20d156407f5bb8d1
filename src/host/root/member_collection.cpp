#include "host/root/member_collection.h"

#include "host/root/errors.h"
#include "host/root/rx_class.h"
#include "host/root/rx_member.h"

void KyRxMemberCollection::clear() noexcept {
    for (const KyRxMember* member : std::exchange(m_members, {}))
        KyRxMember::deleteMember(member);
}

void KyRxMemberCollectionBuilder::add(KyRxMember* member) {
    if (!member || member->m_collection)
        throw KyError(KyResult::InvalidInput);
    m_collection.m_members.push_back(member);
    member->m_collection = &m_collection;
}

KyVector<KyRxMember*> kyrxAllMembers(const KyRxClass* rxClass) {
    if (!rxClass)
        return {};
    KyVector<KyRxMember*> members = kyrxAllMembers(rxClass->parent());
    const KyRxMemberCollection& own = rxClass->members();
    members.insert(members.end(), own.begin(), own.end());
    return members;
}

KyRxMember* kyrxFindMember(const KyRxClass* rxClass, const KyString& name) {
    for (; rxClass; rxClass = rxClass->parent()) {
        for (KyRxMember* member : rxClass->members()) {
            if (member->name() == name)
                return member;
        }
    }
    return nullptr;
}
