/*
 * Answers queries about a select's members: by keyword through the name map, by type through a
 * list sorted by address, and by entity through a walk up its supertypes.
 */
#include "host/sdai/dictionary/select_type.h"

#include <algorithm>
#include <functional>

#include "host/root/rx_class.h"
#include "host/sdai/dictionary/entity.h"

namespace KyDAI {

KY_DEFINE_HOST_CLASS(SelectType, KyRxObject, u"KyDAI::SelectType", nullptr)

SelectType::SelectType(std::string_view name) : m_name(toLower(name)) {}

const SelectType::Member* SelectType::findMember(std::string_view typeName) const noexcept {
    const auto entry = m_members.find(typeName);
    return entry == m_members.end() ? nullptr : &entry->second;
}

const MemberType* SelectType::onlyMemberOfKind(ValueKind kind) const noexcept {
    const MemberType* found = nullptr;
    for (const auto& [keyword, member] : m_members) {
        // exchange hands back the previous find, so a second member of the kind ends the search
        // with null instead of the first match.
        if (member.type->kind == kind && std::exchange(found, member.type))
            return nullptr;
    }
    return found;
}

bool SelectType::admits(const MemberType& type) const noexcept {
    return std::ranges::binary_search(m_memberTypes, &type, std::less<>());
}

const Entity* SelectType::memberAdmitting(const Entity& entity) const noexcept {
    const Entity* candidate = &entity;
    // The walk starts at the entity itself, so the nearest match wins, and running out of
    // supertypes leaves null.
    while (candidate && std::ranges::find(m_entities, candidate) == m_entities.end())
        candidate = candidate->supertype();
    return candidate;
}

} // namespace KyDAI
