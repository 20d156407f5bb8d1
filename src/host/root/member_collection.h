// The members of a class, and how a module supplies them. See KyRxClass::members().

#pragma once

#include <cstddef>

#include "host/alloc/alloc.h"

class KyRxClass;
class KyRxMember;
class KyString;

// The members that one class declares itself, in the order in which they were added. It holds no
// references: a member that goes leaves the collection, and a collection that goes passes its
// members to KyRxMember::deleteMember.
class KY_EXPORT KyRxMemberCollection {
public:
    KyRxMemberCollection() = default;
    KyRxMemberCollection(const KyRxMemberCollection&) = delete;
    KyRxMemberCollection& operator=(const KyRxMemberCollection&) = delete;
    ~KyRxMemberCollection() { clear(); }

    std::size_t size() const noexcept { return m_members.size(); }
    auto begin() const noexcept { return m_members.begin(); }
    auto end() const noexcept { return m_members.end(); }

    void clear() noexcept;

private:
    friend class KyRxMember;
    friend class KyRxMemberCollectionBuilder;

    KyVector<KyRxMember*> m_members;
};

// What a member constructor is given to fill.
class KY_EXPORT KyRxMemberCollectionBuilder {
public:
    KyRxMemberCollectionBuilder(const KyRxClass* owner, KyRxMemberCollection& collection) noexcept
        : m_owner(owner), m_collection(collection) {}

    const KyRxClass* owner() const noexcept { return m_owner; }

    // Takes no reference. Throws KyError (InvalidInput) for null, and for a member that is in a
    // collection already.
    void add(KyRxMember* member);

private:
    const KyRxClass* m_owner;
    KyRxMemberCollection& m_collection;
};

// The members of a class and of its ancestors, theirs first; none for a null class. This and the
// next throw as KyRxClass::members() does.
KY_EXPORT KyVector<KyRxMember*> kyrxAllMembers(const KyRxClass* rxClass);

// The member of that name in the class or its nearest ancestor that has one, or null.
KY_EXPORT KyRxMember* kyrxFindMember(const KyRxClass* rxClass, const KyString& name);
