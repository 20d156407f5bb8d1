#include "host/root/rx_object.h"

#include "host/root/errors.h"
#include "host/root/rx_class.h"

KyRxObject* kyrxQueryOrThrow(const KyRxObject& object, const KyRxClass* expected) {
    if (KyRxObject* answer = object.queryX(expected))
        return answer;
    throw KyError_NotThatKindOfClass(object.isA(), expected);
}

KyRxObject::~KyRxObject() = default;

KyRxClass* KyRxObject::desc() {
    static KyRxClass descriptor(u"KyRxObject", nullptr);
    return &descriptor;
}

KyRxObject* KyRxObject::queryX(const KyRxClass* protocol) const {
    return queryLevel(desc(), protocol);
}

KyRxObject* KyRxObject::queryLevel(const KyRxClass* level, const KyRxClass* protocol) const {
    if (!level || !protocol)
        return nullptr;
    if (level != protocol)
        return level->getX(protocol).detach();
    addRef();
    return const_cast<KyRxObject*>(this);
}

KyRxObject* KyRxObject::x(const KyRxClass* protocol) const {
    return kyrxQueryOrThrow(*this, protocol);
}

KyRxClass* KyRxObject::isA() const {
    return desc();
}

std::int32_t KyRxObject::numRefs() const noexcept {
    return 1;
}

KyRxObjectPtr KyRxObject::clone() const {
    KyRxObjectPtr copy = kyrxCreateAs(isA());
    if (copy)
        copy->copyFrom(this);
    return copy;
}

void KyRxObject::copyFrom(const KyRxObject*) {
    throw KyError(KyResult::NotApplicable);
}

KyRx::Ordering KyRxObject::comparedTo(const KyRxObject* other) const {
    return other == this ? KyRx::Ordering::Equal : KyRx::Ordering::NotComparable;
}

bool KyRxObject::isEqualTo(const KyRxObject* other) const {
    return comparedTo(other) == KyRx::Ordering::Equal;
}
