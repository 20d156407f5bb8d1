/*
 * Takes each reference held by a member to its target and enters the referrer there, in one
 * inverse slot per target.
 */
#include "brisane/instances/inverses.h"

namespace KyBrisane {

void enterInverses(KyDAIObjectId referrer, KyDAIObjectId member, InverseCandidates candidates) {
    if (!referrer.isValid() || !member.isValid())
        return;

    KyIfc::KyIfcEntityPtr target;
    target.assignQueried(member.instance());
    for (const InverseCandidate& candidate : candidates) {
        // The first match wins, so the order of the candidates decides when a target is of more
        // than one kind.
        if (target->isKindOf(candidate.entity)) {
            target->enterInverse(candidate.slot, referrer);
            return;
        }
    }
}

void enterInverses(KyDAIObjectId referrer, const KyDAI::Select& member,
                   InverseCandidates candidates) {
    enterInverses(referrer, member.getHandle(), candidates);

    // An IfcPropertySetDefinitionSet.
    const KyArray<KyDAIObjectId> several = member.getHandleArray();
    // Each element goes through the overload above, which skips invalid ones.
    for (const KyDAIObjectId each : several)
        enterInverses(referrer, each, candidates);
}

} // namespace KyBrisane
