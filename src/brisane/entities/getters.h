// The bodies of the getters that fill an array. Each leaves it alone if the attribute is unset.

#pragma once

#include <span>

#include "host/sdai/model/application_instance.h"

namespace KyBrisane {

template <class T>
void getMembers(const KyDAI::Aggr& member, KyArray<T>& values) {
    if (!member.isNil())
        values = *member.getArray<T>();
}

// The members themselves, in a buffer that is first made the aggregate's alone.
std::span<KyDAI::Select> ownSelects(const KyDAI::Aggr& member);

template <class Wrapper>
void getWrappers(const KyDAI::Aggr& member, KyArray<Wrapper>& values) {
    for (KyDAI::Select& select : ownSelects(member))
        values.push_back(Wrapper(select));
}

void getInverseMembers(const KyDAI::ApplicationInstance& instance, KyDAI::InverseSlot slot,
                       KyArray<KyDAIObjectId>& values);

} // namespace KyBrisane
