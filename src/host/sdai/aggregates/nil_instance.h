// The nil instances: one in the process for each aggregate type, made at compile time and never
// written, so any thread may use it.
//
// Only the library that owns an aggregate type includes this, and there instantiates the handle
// class explicitly. That is what keeps each nil instance single.

#pragma once

#include "host/root/immortal.h"
#include "host/sdai/aggregates/iterator_collection.h"
#include "host/sdai/aggregates/list2d_instance.h"
#include "host/sdai/aggregates/typed_instances.h"

namespace KyDAI {

// Stands in for an aggregate that has no instance of its own. It answers as both ordered and
// unordered, so callers need not test for nil before asking for either logic. All handles of the
// type can share it because its methods change nothing. `Instance` is the class that
// createEmptyInstance makes when a real aggregate is needed.
template <class T, class Instance, AggrType kind>
class Aggr::AggrInstanceDefault final : public AggrInstance,
                                        public OrderedLogic,
                                        public UnorderedLogic {
public:
    // Each combination of T, Instance and kind has its own static object, so its address
    // identifies the aggregate type; List2dInstance::isClassOf relies on that. With constinit, an
    // object that cannot be made at compile time is an error, and no thread ever waits for its
    // construction.
    static AggrInstance* theOne() noexcept {
        static constinit KyImmortal<AggrInstanceDefault> nil;
        return &nil.object;
    }

    // An empty pointer, so callers must test the iterator before the first next().
    KySharedPtr<Iterator> createIterator(Aggr*) override { return {}; }
    KySharedPtr<ConstIterator> createConstIterator(const Aggr*) const override { return {}; }
    const KyRxValueType& valueType() const noexcept override {
        return KyRxValueType::Desc<T>::value();
    }
    void copyFrom(const AggrInstance*) override {}
    // Nil equals only the nil of the same aggregate type, not an aggregate that is merely empty.
    bool isEqualTo(const AggrInstance* other) const override { return other == this; }
    Aggr* clone() const override { return newHandle(theOne()); }
    int getMemberCount() const noexcept override { return 0; }
    int getLowerBound() const noexcept override { return 0; }
    int getUpperBound() const noexcept override { return 0; }
    bool containsValue(const KyRxValue&) const override { return false; }
    OrderedLogic* orderedLogic() noexcept override { return this; }
    UnorderedLogic* unorderedLogic() noexcept override { return this; }
    AggrInstance* createEmptyInstance() const override { return new Instance; }
    AggrInstance* defaultInstance() const noexcept override { return theOne(); }
    // Gives Nil in place of the member type, which sets it apart from a real instance without
    // members. The kind is still the true one.
    AggrSignature signature() const noexcept override {
        return {AggrSignature::Members::Nil, kind};
    }
    void fillFrom(const AggrInstance&) override {}

    KyRxValue getKyRxValueByIndex(int) override { return {}; }
    void putKyRxValueByIndex(int, const KyRxValue&) override {}
    void insertKyRxValueByIndex(int, const KyRxValue&) override {}
    bool unsetValueByIndex(int) override { return false; }
    // Accepts every index and answers 0, where a real instance throws for one outside its bounds.
    int indexCheck(int) const override { return 0; }
    // Leaves the pointer as it was, so the caller has to set it to null beforehand, as the
    // iterator does.
    void createAggrInstanceByIndex(int, Aggr*&) override {}

    bool addKyRxValue(const KyRxValue&) override { return false; }
    bool removeKyRxValue(const KyRxValue&) override { return false; }
};

// Defined here and not beside the class, since it needs the complete ListInstance to name what an
// empty list is made of.
template <class T>
Aggr::AggrInstance* List<T>::defaultInstance() noexcept {
    return AggrInstanceDefault<T, ListInstance, AggrType::List>::theOne();
}

// A typed list has a nil of its own, apart from that of List<T>, so that createEmptyInstance makes
// a ListTypedInstance. The `Aggr::` is needed because the base class depends on T.
template <class T, class Provider>
Aggr::AggrInstance* ListTyped<T, Provider>::defaultInstance() noexcept {
    return Aggr::AggrInstanceDefault<T, ListTypedInstance, AggrType::List>::theOne();
}

// One nil for each Row type, although all of them are lists of Aggr*.
template <class Row>
Aggr::AggrInstance* List2d<Row>::defaultInstance() noexcept {
    return AggrInstanceDefault<Aggr*, List2dInstance, AggrType::List>::theOne();
}

template <class T>
Aggr::AggrInstance* Set<T>::defaultInstance() noexcept {
    return AggrInstanceDefault<T, SetInstance, AggrType::Set>::theOne();
}

template <class T, class Provider>
Aggr::AggrInstance* SetTyped<T, Provider>::defaultInstance() noexcept {
    return Aggr::AggrInstanceDefault<T, SetTypedInstance, AggrType::Set>::theOne();
}

template <class T>
Aggr::AggrInstance* Array<T>::defaultInstance() noexcept {
    return AggrInstanceDefault<T, ArrayInstance, AggrType::Array>::theOne();
}

// The bounds are part of the type, so each pair of them has its own nil instance, whose own bounds
// still read as 0.
template <class T, int lowerBound, int upperBound>
Aggr::AggrInstance* ArrayBounded<T, lowerBound, upperBound>::defaultInstance() noexcept {
    return Aggr::AggrInstanceDefault<T, ArrayBoundedInstance, AggrType::Array>::theOne();
}

// The bases of the select-typed aggregates are the data-access layer's.
extern template Aggr::AggrInstance* List<Select>::defaultInstance() noexcept;
extern template Aggr::AggrInstance* Set<Select>::defaultInstance() noexcept;

} // namespace KyDAI
