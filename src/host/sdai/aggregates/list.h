// The handles of LIST attributes. See Aggr for what they do.

#pragma once

#include <type_traits>

#include "host/sdai/aggregates/aggr.h"
#include "host/sdai/values/select.h"

namespace KyDAI {

template <class T>
class KY_EXPORT List : public Aggr {
public:
    class ListInstance;
    using value_type = T;

    // Rows need a List2d, which knows how to copy them.
    List() noexcept requires(!std::is_same_v<T, Aggr*>) : Aggr(defaultInstance()) {}

    static AggrInstance* defaultInstance() noexcept;

    bool setArray(KyArray<T> members) { return Aggr::setArray<T>(std::move(members)); }

protected:
    using Aggr::Aggr;
};

// A list of the selects of one select type, that of Provider. It silently refuses to add others.
template <class T, class Provider>
class KY_EXPORT ListTyped : public List<T> {
public:
    class ListTypedInstance;

    ListTyped() noexcept : List<T>(defaultInstance()) {}

    static Aggr::AggrInstance* defaultInstance() noexcept;

    // Makes `value` an empty select of this list's type.
    static void emptyValue(Select& value) { value = Select(Provider::SchemaType()); }
};

// A list of lists. Its members point at its rows, which it owns: a row that is handed in must have
// come from AggrInstance::clone, and is the list's once the call has returned. A null row reads as
// an empty one.
template <class Row>
class KY_EXPORT List2d : public List<Aggr*> {
public:
    class List2dInstance;
    using Element = typename Row::value_type;

    List2d() noexcept : List<Aggr*>(defaultInstance()) {}
    List2d(const List2d&) = default;
    List2d(List2d&&) noexcept = default;

    // Does nothing if `other` is nil.
    List2d& operator=(const List2d& other) {
        if (!other.isNil())
            Aggr::operator=(other);
        return *this;
    }

    static AggrInstance* defaultInstance() noexcept;

    // APPENDS an array for each row to `rows`. Answers true.
    bool getArrays(KyArray<KyArray<Element>>& rows) const;

    // Replaces all rows.
    void setArrays(const KyArray<KyArray<Element>>& rows);
};

} // namespace KyDAI

KY_DECLARE_VALUE_TYPE(KyDAI::List<int>*);
KY_DECLARE_VALUE_TYPE(KyDAI::List<double>*);
KY_DECLARE_VALUE_TYPE(KyDAI::List<KyAnsiString>*);
KY_DECLARE_VALUE_TYPE(KyDAI::List<KyDAIObjectId>*);
KY_DECLARE_VALUE_TYPE(KyDAI::List<KyDAI::Select>*);

// A pointer to a list of lists converts to a copy of it, and to an array of arrays.
KY_DECLARE_VALUE_TYPE(KyDAI::List2d<KyDAI::List<int>>);
KY_DECLARE_VALUE_TYPE(KyDAI::List2d<KyDAI::List<int>>*);
KY_DECLARE_VALUE_TYPE(KyDAI::List2d<KyDAI::List<double>>);
KY_DECLARE_VALUE_TYPE(KyDAI::List2d<KyDAI::List<double>>*);
KY_DECLARE_VALUE_TYPE(KyDAI::List2d<KyDAI::List<KyDAIObjectId>>);
KY_DECLARE_VALUE_TYPE(KyDAI::List2d<KyDAI::List<KyDAIObjectId>>*);
