// Properties: members through which a tool reads and writes objects whose class it does not know.
//
//     for (const KyRxMember* member : kyrxAllMembers(object->isA())) {
//         const auto property = KyRxProperty::cast(member);
//         if (KyRxValue value; property && property->readValue(object, value) == KyResult::Ok)
//             show(member->name(), value);
//     }
//
// A property keeps nothing of a call. Using one is as safe among threads as using the object
// itself, and throws what that would.

#pragma once

#include "host/root/rx_member.h"
#include "host/root/value_iterator.h"

class KY_EXPORT KyRxPropertyBase : public KyRxMember {
public:
    KY_RX_CLASS(KyRxPropertyBase);
};

// A property with one value, which may be an array.
class KY_EXPORT KyRxProperty : public KyRxPropertyBase {
public:
    KY_RX_CLASS(KyRxProperty);

    // Both answer NotApplicable, and change nothing, if the object is null or of another class, or
    // if the property cannot be read, or written, at all; the second also for a value of a type
    // that it does not take.
    KyResult readValue(const KyRxObject* object, KyRxValue& value) const {
        return subReadValue(object, value);
    }
    KyResult writeValue(KyRxObject* object, const KyRxValue& value) const {
        return subWriteValue(object, value);
    }

protected:
    // Here, they refuse.
    virtual KyResult subReadValue(const KyRxObject* object, KyRxValue& value) const;
    virtual KyResult subWriteValue(KyRxObject* object, const KyRxValue& value) const;
};

// A property whose values are walked and counted.
class KY_EXPORT KyRxCollectionProperty : public KyRxPropertyBase {
public:
    KY_RX_CLASS(KyRxCollectionProperty);

    // The values as they are now. Null if there are none, or if the object cannot be read.
    virtual KyRxValueIteratorPtr createValueIterator(const KyRxObject* object) const = 0;

    // NotApplicable leaves `count` as it was.
    virtual KyResult countValues(const KyRxObject* object, int& count) const = 0;
};
