// The handles of ARRAY attributes. An array is indexed from its lower bound to its upper, and grows
// only as far as values are put into it. See Aggr for the rest.

#pragma once

#include "host/sdai/aggregates/aggr.h"

namespace KyDAI {

// Indexed from 0, without an upper bound to speak of.
template <class T>
class KY_EXPORT Array : public Aggr {
public:
    class ArrayInstance;
    using value_type = T;

    Array() noexcept : Aggr(defaultInstance()) {}

    static AggrInstance* defaultInstance() noexcept;

    bool setArray(KyArray<T> members) { return Aggr::setArray<T>(std::move(members)); }

protected:
    using Aggr::Aggr;
};

template <class T, int lowerBound, int upperBound>
class KY_EXPORT ArrayBounded : public Array<T> {
public:
    class ArrayBoundedInstance;

    ArrayBounded() noexcept : Array<T>(defaultInstance()) {}

    static Aggr::AggrInstance* defaultInstance() noexcept;
};

} // namespace KyDAI

KY_DECLARE_VALUE_TYPE(KyDAI::Array<double>*);
