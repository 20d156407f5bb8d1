// A SELECT of a parsed schema. Selects nested in it are replaced with their own members.
// See Schema for ownership and threads.

#pragma once

#include <string_view>

#include "host/root/rx_object.h"
#include "host/sdai/dictionary/member_type.h"
#include "host/sdai/dictionary/names.h"

namespace KyDAI {

class Entity;
class EnumerationType;

class KY_EXPORT SelectType : public KyRxObject {
public:
    KY_RX_CLASS(SelectType);

    // A member that is not an entity.
    struct Member {
        const MemberType* type;
        const EnumerationType* enumeration; // If that is its kind.
    };

    // In lower case.
    const KyAnsiString& name() const noexcept { return m_name; }

    // Case does not matter. Null if there is none.
    const Member* findMember(std::string_view typeName) const noexcept;

    // Null if the select has none, or several.
    const MemberType* onlyMemberOfKind(ValueKind kind) const noexcept;

    // Whether `type` is that of a member that is not an entity. It looks at no name, so that a
    // save can ask it of every value.
    bool admits(const MemberType& type) const noexcept;

    bool hasEntityMembers() const noexcept { return !m_entities.empty(); }

    // `entity` itself or its nearest supertype among the members; null if there is none.
    const Entity* memberAdmitting(const Entity& entity) const noexcept;

protected:
    explicit SelectType(std::string_view name);

private:
    friend class SchemaBuilder;

    KyAnsiString m_name;
    NameMap<Member> m_members;
    KyVector<const MemberType*> m_memberTypes; // Those of m_members, in the order of addresses.
    KyVector<const Entity*> m_entities;
};

} // namespace KyDAI
