/*
 * Serves the getters from the stored members: selects as a span over the aggregate's own buffer,
 * inverse references as a copy.
 */
#include "brisane/entities/getters.h"

#include "host/sdai/aggregates/aggr_instance.h"

namespace KyBrisane {

using namespace KyDAI;

std::span<Select> ownSelects(const Aggr& member) {
    KyArray<Select>* selects = member.instance<Aggr::AggrInstanceCommon<Select>>();
    // Without an array the span is empty, so getWrappers appends nothing.
    return selects ? std::span(selects->begin(), selects->size()) : std::span<Select>();
}

void getInverseMembers(const ApplicationInstance& instance, InverseSlot slot,
                       KyArray<KyDAIObjectId>& values) {
    if (const KyArray<KyDAIObjectId>* members = instance.inverseMembers(slot))
        values = *members;
}

} // namespace KyBrisane
