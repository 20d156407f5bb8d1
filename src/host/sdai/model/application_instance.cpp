/*
 * Supplies the base behaviour that an entity's classes fall back on. Comparing and copying try an
 * early-bound hook first, and a late-bound one if that answers false. Inverse attributes are
 * looked up by name or slot in the entity's keys. Their sets are allocated the first time
 * inverseSet is asked for one; until then, reading the members finds none.
 */
#include "host/sdai/model/application_instance.h"

#include "host/root/errors.h"
#include "host/root/rx_class.h"
#include "host/sdai/dictionary/entity.h"

namespace KyDAI {

KY_DEFINE_HOST_CLASS(ApplicationInstance, KyDAIObjectSDAI, u"KyDAI::ApplicationInstance", nullptr)

void ApplicationInstance::copyFrom(const KyRxObject* source) {
    const auto* instance = dynamic_cast<const ApplicationInstance*>(source);
    // The cast also yields null for a null source, and the error then carries a null class for it.
    if (!instance || !isInstanceOf(instance->getInstanceType()))
        throw KyError_NotThatKindOfClass(source ? source->isA() : nullptr, isA());
    if (!copyFromEarlyImpl(instance))
        copyFromLateImpl(instance);
}

KyRx::Ordering ApplicationInstance::comparedTo(const KyRxObject* other) const {
    const auto* instance = dynamic_cast<const ApplicationInstance*>(other);
    KyRx::Ordering result = KyRx::Ordering::Equal;
    return comparedToEarlyImpl(instance, result) ? result : comparedToLateImpl(instance);
}

KyRxValue ApplicationInstance::getAttr(const char* name) const {
    const AttributeKey* key = findInverseKey(name);
    if (!key)
        return {};
    // An aggregate inverse is boxed as a pointer to its set, which this read may allocate; a
    // single-valued one as an identifier, null if nothing was entered.
    return key->isAggregate ? KyRxValue(inverseSet(key->slot)) : inverseReference(key->slot);
}

bool ApplicationInstance::testAttr(const AttributePtr& attribute) const {
    return attribute && testAttr(attribute->name().c_str());
}

bool ApplicationInstance::testAttr(const char*) const {
    return false;
}

KyResult ApplicationInstance::inFields(KySpfFilerBase*) {
    return KyResult::NotImplemented;
}

KyResult ApplicationInstance::outFields(KySpfFilerBase*) {
    return KyResult::NotImplemented;
}

void ApplicationInstance::setInverseCounterParts() {}

void ApplicationInstance::resetInverseCounterParts() {
    const AttributeKeyCollection* keys = getDynamicAttributesKeyData();
    // Sets are emptied, not freed, so pointers handed out by inverseSet stay good. Before the
    // first allocation find answers null and nothing happens.
    for (std::uint32_t slot = 0; keys && slot < keys->size(); ++slot) {
        if (Set<KyDAIObjectId>* set = m_inverses.find(InverseSlot{slot}))
            set->clear();
    }
}

bool ApplicationInstance::putAttr(const char*, const KyRxValue&) {
    return false;
}

void ApplicationInstance::unsetAttr(const char*) {}

KyRxValue ApplicationInstance::getDerivedAttr(const char*) const {
    return {};
}

const KyArray<KyDAIObjectId>* ApplicationInstance::inverseMembers(InverseSlot slot) const {
    const AttributeKeyCollection* keys = getDynamicAttributesKeyData();
    // The slot is checked against the keys first, because find only offsets a pointer and tests no
    // range.
    const Set<KyDAIObjectId>* set = keys && keys->getBySlot(slot) ? m_inverses.find(slot) : nullptr;
    return set && !set->isNil() ? set->getArray<KyDAIObjectId>() : nullptr;
}

KyDAIObjectId ApplicationInstance::inverseReference(InverseSlot slot) const {
    const KyArray<KyDAIObjectId>* members = inverseMembers(slot);
    return members && !members->empty() ? members->last() : KyDAIObjectId::kNull;
}

Set<KyDAIObjectId>* ApplicationInstance::inverseSet(InverseSlot slot) const {
    const AttributeKeyCollection* keys = getDynamicAttributesKeyData();
    if (!keys || !keys->getBySlot(slot))
        return nullptr;
    m_inverses.init(*keys);
    return m_inverses.find(slot);
}

bool ApplicationInstance::enterInverse(InverseSlot slot, KyDAIObjectId referrer) {
    Set<KyDAIObjectId>* set = inverseSet(slot);
    if (!set)
        return false;
    // A single-valued inverse is replaced while an aggregate grows: entering #5 and then #9 leaves
    // just #9 in the former and both in the latter.
    if (set->isNil() || !getDynamicAttributesKeyData()->getBySlot(slot)->isAggregate)
        set->setArray({referrer});
    else
        set->addOnce(referrer);
    return true;
}

bool ApplicationInstance::putInverseAttr(const char* name, const KyRxValue& referrer) {
    const AttributeKey* key = findInverseKey(name);
    KyDAIObjectId identifier;
    // The order matters: the key is tested before it is dereferenced, and the value is converted
    // before it is entered.
    return key && referrer >> identifier && enterInverse(key->slot, identifier);
}

KyRx::Ordering ApplicationInstance::comparedToLateImpl(const ApplicationInstance* other) const {
    return KyRxObject::comparedTo(other);
}

bool ApplicationInstance::comparedToEarlyImpl(const ApplicationInstance*,
                                              KyRx::Ordering& result) const {
    result = KyRx::Ordering::Equal;
    return true;
}

void ApplicationInstance::copyFromLateImpl(const ApplicationInstance* source) {
    // Walks the parameters of this instance's entity, not the source's. A refused write throws at
    // once, and attributes already copied keep their new values.
    for (const Entity::Parameter& parameter : getInstanceType()->parameters()) {
        const char* name = parameter.attribute->name().c_str();
        // What is unset in the source becomes unset here; a set attribute that reads as void is
        // left as it was.
        if (!source->testAttr(name))
            unsetAttr(name);
        else if (const KyRxValue value = source->getAttr(name);
                 !value.isVoid() && !putAttr(name, value))
            throw KyError(KyResult::InvalidInput);
    }
}

bool ApplicationInstance::copyFromEarlyImpl(const ApplicationInstance*) {
    return false;
}

const AttributeKeyCollection* ApplicationInstance::getDynamicAttributesKeyData() const {
    const Entity* entity = getInstanceType();
    return entity ? &entity->inverseKeys() : nullptr;
}

const AttributeKey* ApplicationInstance::findInverseKey(const char* name) const {
    const AttributeKeyCollection* keys = getDynamicAttributesKeyData();
    return keys ? keys->getByNameInverse(name) : nullptr;
}

} // namespace KyDAI
