// Walking an aggregate, whatever its type:
//
//     for (auto member = aggregate.createConstIterator(); member && member->next();)
//         use(member->getCurrentMember());
//
// An iterator stands before the first member, on one, or after the last. It remembers a position
// and finds the members anew on each call, so it is safe whatever happens to the aggregate, but
// follows only its own changes. It stays on the thread that made it. Failures are DaiException.

#pragma once

#include "host/root/rx_value.h"

namespace KyDAI {

class Aggr;

class KY_EXPORT ConstIterator : public KyAllocated {
public:
    virtual ~ConstIterator() = default;

    // As in Iterator.
    virtual void beginning() = 0;
    virtual bool next() = 0;
    virtual bool previous() = 0;
    virtual void end() = 0;
    virtual KyRxValue getCurrentMember() = 0;
    virtual int getMemberCount() const = 0;
    virtual bool hasCurrentMember() const = 0;
    virtual const KyRxValueType& valueType() const = 0;
};

class KY_EXPORT Iterator : public KyAllocated {
public:
    virtual ~Iterator() = default;

    // Goes before the first member, where a new iterator stands.
    virtual void beginning() = 0;

    // True if it then stands on a member.
    virtual bool next() = 0;
    virtual bool previous() = 0;

    // Goes after the last member. From before the first, though, it gets there only with the
    // following next(), which answers false.
    virtual void end() = 0;

    // These make a row in a list of lists, and throw 270 in anything else. The row that replaces
    // the current one is empty, an added one is nil. Before the first, none is made: null.
    virtual Aggr* createAggrInstanceAsCurrentMember() = 0;
    virtual Aggr* createAggrInstanceBeforeCurrentMember() = 0;
    virtual Aggr* createAggrInstanceAfterCurrentMember() = 0;

    // Both throw 460 if there is no current member. They differ for a select, which the first
    // boxes as a pointer to the member and the second as a copy.
    virtual KyRxValue getCurrentMember() = 0;
    virtual KyRxValue getCurrentMemberValue() = 0;

    // Throws, in this order: 440 if the value does not convert, 400 if the aggregate is empty, 460
    // without a current member, 270 in a set.
    virtual void putCurrentMember(const KyRxValue& value) = 0;

    // For lists; the others throw 390. The iterator stays on its member, and needs none: a new one
    // adds after the first. Adding BEFORE THE FIRST member throws 470.
    virtual void addBeforeCurrentMember(const KyRxValue& value) = 0;
    virtual void addAfterCurrentMember(const KyRxValue& value) = 0;

    // Removes, and steps back. It needs no current member: a new iterator removes the first. Past
    // the last member nothing goes, and a set answers false. An array throws 270.
    virtual bool removeCurrentMember() = 0;

    virtual int getMemberCount() const = 0;
    virtual bool hasCurrentMember() const = 0;
    virtual const KyRxValueType& valueType() const = 0;
};

} // namespace KyDAI
