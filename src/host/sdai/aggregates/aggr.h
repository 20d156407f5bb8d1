// The handle of an aggregate: one pointer to the instance that holds the members. List, Set, Array
// and their relatives are all handles, and add only a type.
//
// A new handle is nil, which is how an attribute is unset: it points at the one nil instance of its
// type, and reads as having no members. Empty is not nil. Copies are deep, though they share the
// members' buffer until one is written. An aggregate is changed by one thread at a time.
//
// Failures are DaiException: 380 if the instance is nil or not of the kind that the operation
// needs, 470 for a bad index. Without memory it is KyError or std::bad_alloc, and the aggregate
// holds what it held.

#pragma once

#include <cstdint>

#include "host/root/ky_array.h"
#include "host/root/shared_ptr.h"
#include "host/root/value_type.h"

namespace KyDAI {

class ConstIterator;
class Iterator;

enum class AggrType : std::int32_t { Array = 0, Bag = 1, List = 2, Set = 3 };

class KY_EXPORT Aggr : public KyAllocated {
public:
    // See aggr_instance.h and nil_instance.h.
    class AggrInstance;
    class OrderedLogic;
    class UnorderedLogic;
    template <class T>
    class AggrInstanceCommon;
    template <class T, class Instance, AggrType kind>
    class AggrInstanceDefault;

    Aggr(const Aggr& other);
    Aggr(Aggr&& other) noexcept;
    ~Aggr();

    bool isNil() const noexcept;
    bool empty() const noexcept { return getMemberCount() == 0; }
    AggrType aggrType() const noexcept;
    int getMemberCount() const noexcept;

    // A list has 0 and its count; a set too, but -1 for the upper bound when it is empty; an array
    // has what was declared; nil has 0 and 0.
    int getLowerBound() const noexcept;
    int getUpperBound() const noexcept;

    // Leaves the aggregate empty and not nil, whatever it held. Answers true.
    bool createEmpty();

    // Makes it nil.
    void clear() noexcept;

    // Null while nil. The handle must outlive its iterators.
    KySharedPtr<Iterator> createIterator();
    KySharedPtr<ConstIterator> createConstIterator() const;

    // By members, REALs within 1e-10. Nil equals only nil of the same type.
    bool operator==(const Aggr& other) const;

    // In the operations below, T is the type of the members: int, double, KyAnsiString,
    // KyDAIObjectId, Select, or Aggr* in a list of lists.

    // Never null.
    template <class T>
    const KyArray<T>* getArray() const;

    // Replaces all members, also of a nil aggregate. A set sorts them and drops repeats. An array
    // throws DaiException 1000 if they do not fit. Answers false, and nothing has changed, if an
    // aggregate of selects is given one of another select type.
    template <class T>
    bool setArray(KyArray<T> members);

    // For lists and arrays. A list counts from 0 and admits the index equal to its count: reading
    // there gives the unset value, and putting there appends.
    template <class T>
    const T& getByIndex(int index) const;
    template <class T>
    void putByIndex(int index, const T& value);

    // For lists. Adds AFTER the member at `index`, or at the end if that is the count: no index
    // adds before the first member. Removing at the count does nothing, and answers true.
    template <class T>
    void addByIndex(int index, const T& value);
    template <class T>
    bool removeByIndex(int index);

    // For sets. False if the value is a member already.
    template <class T>
    bool addOnce(const T& value);

    // The instance as that class; see aggr_instance.h. For AggrInstanceCommon<T> the answer is its
    // KyArray<T> instead, and null if the aggregate is nil.
    template <class Instance>
    auto* instance() const;

protected:
    // Takes over `instance`, unless that is a nil one.
    explicit Aggr(AggrInstance* instance) noexcept : m_instance(instance) {}

    // Takes the members, or the nil state, and keeps this aggregate's own type.
    Aggr& operator=(const Aggr& other);

    void swap(Aggr& other) noexcept { std::swap(m_instance, other.m_instance); }

private:
    template <class Instance>
    Instance& checkedInstance() const;

    AggrInstance* m_instance;
};

} // namespace KyDAI

// A pointer to any kind of aggregate converts to this, and to a KyArray of its members, which for
// a nil aggregate is empty.
KY_DECLARE_VALUE_TYPE(KyDAI::Aggr*);
