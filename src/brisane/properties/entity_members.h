// Publishing the properties, and taking them back. The module holds the one reference that keeps
// each alive. The host runs one builder at a time, so nothing here takes a lock.

#pragma once

#include "host/root/member_collection.h"
#include "host/root/rx_member.h"

namespace KyBrisane {

// Gives a builder to each class that declares attributes of its own, and makes no property yet.
// The classes must be registered. Its definition is generated, and so are the builders.
void attachMemberConstructors();

// Keeps a new property, and adds it to the collection. If that throws it may be kept all the same.
void publish(KyRxMemberCollectionBuilder& builder, const KyRxMemberPtr& property);

// Takes every property that has been kept out of use, and then lets go of them all.
void releaseEntityMembers() noexcept;

} // namespace KyBrisane
