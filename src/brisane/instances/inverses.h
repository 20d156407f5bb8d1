// Inverse maintenance: enters `referrer` in the inverse attribute of each instance that one of its
// members names. What is null or erased, on either side, is passed over, and so is an instance that
// has none of the candidates.
//
// Throws KyError_NotThatKindOfClass if a named instance is no IFC entity.

#pragma once

#include <initializer_list>

#include "host/sdai/aggregates/list.h"
#include "host/umbrane/ifc_entity.h"

namespace KyBrisane {

// An inverse attribute that is FOR the member, and the entity that declares it.
struct InverseCandidate {
    KyIfc::KyIfcEntityType entity;
    KyDAI::InverseSlot slot;
};

using InverseCandidates = std::initializer_list<InverseCandidate>;

void enterInverses(KyDAIObjectId referrer, KyDAIObjectId member, InverseCandidates candidates);
void enterInverses(KyDAIObjectId referrer, const KyDAI::Select& member,
                   InverseCandidates candidates);

template <class Handle>
requires std::derived_from<Handle, KyDAI::Aggr>
void enterInverses(KyDAIObjectId referrer, const Handle& member, InverseCandidates candidates) {
    if (member.empty())
        return;
    for (const auto& element : *member.template getArray<typename Handle::value_type>())
        enterInverses(referrer, element, candidates);
}

} // namespace KyBrisane
