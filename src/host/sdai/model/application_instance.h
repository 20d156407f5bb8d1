// An instance of an entity. Its model holds one reference to it; see Model for threads.
//
// A schema's classes override the operations on attributes and pass on what they do not declare.
// Here the chain ends: for a name that nobody knows, null included, a read answers the void value,
// a test and a write answer false, and unsetting does nothing.

#pragma once

#include "host/sdai/dictionary/attribute.h"
#include "host/sdai/model/dynamic_attribute_holder.h"
#include "host/sdai/model/sdai_object.h"

namespace KyDAI {

class KySpfFilerBase;

class KY_EXPORT ApplicationInstance : public KyDAIObjectSDAI {
public:
    KY_RX_CLASS(ApplicationInstance);

    // Takes every explicit attribute from an instance of the same entity. Throws
    // KyError_NotThatKindOfClass for anything else, and DaiException 180 or 190.
    void copyFrom(const KyRxObject* source) override;

    // Compares the explicit attributes of this instance's entity, so an instance can equal one of
    // a subtype that does not equal it in turn. References are equal if they name one instance.
    KyRx::Ordering comparedTo(const KyRxObject* other) const override;

    // Numbers and identifiers are boxed as copies; strings as a pointer to the characters, good
    // until the attribute changes; everything else as a pointer to the member. An unset attribute
    // gives its unset value. At this level, inverse attributes are answered.
    KyRxValue getAttr(const char* name) const override;

    virtual bool testAttr(const AttributePtr& attribute) const;
    virtual bool testAttr(const char* name) const;

    // Read and write the parameters of the instance's STEP record, and fail by throwing. They
    // answer NotImplemented in a class that has no attributes at all.
    virtual KyResult inFields(KySpfFilerBase* filer);
    virtual KyResult outFields(KySpfFilerBase* filer);

    // Enters this instance in the inverse attributes of those that it refers to. Loading does it
    // for every instance; later edits are not followed.
    virtual void setInverseCounterParts();

    // Forgets what has been entered in this instance's own inverse attributes.
    virtual void resetInverseCounterParts();

    // False, with the attribute as it was, if the value does not convert. Nothing else is checked,
    // neither bounds, domain nor target; no inverse attribute is updated; and writing an unset
    // marker unsets.
    virtual bool putAttr(const char* name, const KyRxValue& value);
    virtual void unsetAttr(const char* name);

    // Always the void value: there is no evaluator for EXPRESS expressions.
    KyRxValue getDerivedAttr(const char* name) const;

    // The instances that an inverse attribute names, or null if none has been entered.
    const KyArray<KyDAIObjectId>* inverseMembers(InverseSlot slot) const;

    // The same for a single-valued one: null if none has been entered.
    KyDAIObjectId inverseReference(InverseSlot slot) const;

    // The set itself, which lives as long as the instance; null if the entity has no such slot.
    Set<KyDAIObjectId>* inverseSet(InverseSlot slot) const;

    // Adds `referrer` to a set, or makes it the value of a single-valued inverse. Both answer
    // false if there is no such attribute, and the second also if the value is no identifier.
    bool enterInverse(InverseSlot slot, KyDAIObjectId referrer);
    bool putInverseAttr(const char* name, const KyRxValue& referrer);

protected:
    // Comparing and copying ask the class's own, early-bound operation first, and the late-bound
    // one if that answers false. Here, the early comparison finds no difference and the late one
    // goes by identity; there is no early copy, and the late one works through generic access.
    virtual KyRx::Ordering comparedToLateImpl(const ApplicationInstance* other) const;
    virtual bool comparedToEarlyImpl(const ApplicationInstance* other,
                                     KyRx::Ordering& result) const;
    virtual void copyFromLateImpl(const ApplicationInstance* source);
    virtual bool copyFromEarlyImpl(const ApplicationInstance* source);

    // Null while the class is not bound to a schema.
    virtual const AttributeKeyCollection* getDynamicAttributesKeyData() const;

private:
    const AttributeKey* findInverseKey(const char* name) const;

    mutable DynamicAttributeHolder m_inverses;
};

using ApplicationInstancePtr = KySmartPtr<ApplicationInstance>;

} // namespace KyDAI
