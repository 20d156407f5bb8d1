// A member: something that a class tells generic tools about itself. See rx_property.h for the
// kinds there are, and member_collection.h for finding them.
//
// The module that makes a member keeps it alive. A tool may use it, on any thread, for as long as
// that module runs, and must have dropped any reference of its own before the module is unloaded.

#pragma once

#include "host/root/rx_attribute.h"

class KyRxMemberCollection;
class KyRxValueType;

class KY_EXPORT KyRxMember : public KyRxObject {
public:
    KY_RX_CLASS(KyRxMember);

    // Takes the member out of its collection, if it is still in one.
    ~KyRxMember() override;

    // For its maker, before anyone else sees it. `owner` is the class that it is a member of.
    void init(const KyString& name, const KyRxValueType* type, const KyRxObject* owner) noexcept;

    // Takes a member out of its collection and out of use, and frees nothing. It forgets its type
    // and its owner, which may be about to go. Null is ignored.
    static void deleteMember(const KyRxMember* member) noexcept;

    const KyString& name() const noexcept { return m_name; }

    // Null if it was not known when the member was made.
    const KyRxValueType* type() const noexcept { return m_type; }

    const KyRxObject* owner() const noexcept { return m_owner; }

    KyRxAttributeCollection& attributes() noexcept { return m_attributes; }
    const KyRxAttributeCollection& attributes() const noexcept { return m_attributes; }

protected:
    KyRxMember() noexcept;

private:
    friend class KyRxMemberCollectionBuilder;

    KyString m_name;
    KyRxAttributeCollection m_attributes;
    mutable const KyRxValueType* m_type = nullptr;
    mutable const KyRxObject* m_owner = nullptr;
    mutable KyRxMemberCollection* m_collection = nullptr;
};

using KyRxMemberPtr = KySmartPtr<KyRxMember>;
