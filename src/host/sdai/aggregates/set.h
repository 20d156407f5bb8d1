// The handles of SET attributes. A set keeps its members sorted and without repeats. See Aggr for
// the rest.

#pragma once

#include "host/sdai/aggregates/aggr.h"
#include "host/sdai/values/select.h"

namespace KyDAI {

template <class T>
class KY_EXPORT Set : public Aggr {
public:
    class SetInstance;
    using value_type = T;

    Set() noexcept : Aggr(defaultInstance()) {}

    static AggrInstance* defaultInstance() noexcept;

    bool setArray(KyArray<T> members) { return Aggr::setArray<T>(std::move(members)); }

protected:
    using Aggr::Aggr;
};

// A set of the selects of one select type, that of Provider. It silently refuses others.
template <class T, class Provider>
class KY_EXPORT SetTyped : public Set<T> {
public:
    class SetTypedInstance;

    SetTyped() noexcept : Set<T>(defaultInstance()) {}

    static Aggr::AggrInstance* defaultInstance() noexcept;

    // Makes `value` an empty select of this set's type.
    static void emptyValue(Select& value) { value = Select(Provider::SchemaType()); }
};

} // namespace KyDAI

KY_DECLARE_VALUE_TYPE(KyDAI::Set<int>*);
KY_DECLARE_VALUE_TYPE(KyDAI::Set<KyDAIObjectId>*);
KY_DECLARE_VALUE_TYPE(KyDAI::Set<KyDAI::Select>*);
