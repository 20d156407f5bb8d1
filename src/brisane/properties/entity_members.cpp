#include "brisane/properties/entity_members.h"

#include "host/root/ky_array.h"

namespace KyBrisane {
namespace {

// If the module is unloaded without having been stopped, this lets go while its code is still
// there.
constinit KyArray<KyRxMemberPtr> g_entityMembers;

} // namespace

void publish(KyRxMemberCollectionBuilder& builder, const KyRxMemberPtr& property) {
    g_entityMembers.push_back(property);
    builder.add(property.get());
}

void releaseEntityMembers() noexcept {
    const KyArray<KyRxMemberPtr> members = std::move(g_entityMembers);
    for (const KyRxMemberPtr& member : members)
        KyRxMember::deleteMember(member.get());
}

} // namespace KyBrisane
