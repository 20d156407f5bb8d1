// The aggregate types that need nothing of a schema: their nil instances, and their value types.

#include "host/root/value_type_of.h"
#include "host/sdai/aggregates/nil_instance.h"

namespace KyDAI {

// Array<T>::defaultInstance() is only declared in array.h, so a type used elsewhere needs its
// instantiation here. A new aggregate type needs a line in this list, and one below if pointers to
// it are to be boxed.
template class List<int>;
template class List<double>;
template class List<KyAnsiString>;
template class List<KyDAIObjectId>;
template class List<Select>;
template class List<Aggr*>;
template class List2d<List<int>>;
template class List2d<List<double>>;
template class List2d<List<KyDAIObjectId>>;
template class Set<int>;
template class Set<KyDAIObjectId>;
template class Set<Select>;
template class Array<double>;
// The bounds are part of the type: this one is indexed 1 to 2 and holds at most two members.
template class ArrayBounded<double, 1, 2>;

namespace {

// For handles with plain members. Nil is tested first because getArray() throws on it, while the
// conversion is to give an empty array. For another target the answer is false and `result` is
// untouched.
template <class Handle>
bool convertHandle(const Handle& handle, const KyRxValueType& target, KyRxValue& result) {
    using Members = KyArray<typename Handle::value_type>;
    return target == KyRxValueType::Desc<Members>::value() &&
           kyrxConverted(result, handle.isNil()
                                     ? Members()
                                     : *handle.template getArray<typename Handle::value_type>());
}

// Overload resolution prefers this one for lists of lists, as it is the more specialised. Their
// members are Aggr*, so the rows are gathered into arrays of plain values instead.
template <class Row>
bool convertHandle(const List2d<Row>& handle, const KyRxValueType& target, KyRxValue& result) {
    using Rows = KyArray<KyArray<typename Row::value_type>>;
    // A list of lists can also be boxed by value, which makes a deep copy of the handle.
    if (target == KyRxValueType::Desc<List2d<Row>>::value())
        return kyrxConverted(result, handle);
    Rows rows;
    return target == KyRxValueType::Desc<Rows>::value() && handle.getArrays(rows) &&
           kyrxConverted(result, rows);
}

// The value type of a pointer to a handle. Boxing copies just the pointer, so the handle has to
// outlive the box.
template <class Handle>
struct PointerTo final : KyRxValueTypeOf<Handle*> {
    bool convertTo(const KyRxValueType& target, const KyRxValue& source,
                   KyRxValue& result) const override {
        // Dereferenced without a test: the conversion is asked of the source's own type, so
        // `source` must hold a Handle*.
        Handle* handle = *source.getIf<Handle*>();
        // The explicit argument makes the boxed type Aggr*, not Handle*. A null pointer converts
        // as well, to a null Aggr*.
        if (target == KyRxValueType::Desc<Aggr*>::value())
            return kyrxConverted<Aggr*>(result, handle);
        // A null pointer has no members to give, unlike a nil handle, and is refused.
        return handle && convertHandle(*handle, target, result);
    }
};

} // namespace
} // namespace KyDAI

using namespace KyDAI;

// The plain type inherits the refusing convertTo, so an Aggr* does not convert back to a pointer
// to a particular kind.
KY_DEFINE_VALUE_TYPE(KyRxValueTypeOf<Aggr*>)
KY_DEFINE_VALUE_TYPE(PointerTo<List<int>>)
KY_DEFINE_VALUE_TYPE(PointerTo<List<double>>)
KY_DEFINE_VALUE_TYPE(PointerTo<List<KyAnsiString>>)
KY_DEFINE_VALUE_TYPE(PointerTo<List<KyDAIObjectId>>)
KY_DEFINE_VALUE_TYPE(PointerTo<List<Select>>)
KY_DEFINE_VALUE_TYPE(PointerTo<List2d<List<int>>>)
KY_DEFINE_VALUE_TYPE(PointerTo<List2d<List<double>>>)
KY_DEFINE_VALUE_TYPE(PointerTo<List2d<List<KyDAIObjectId>>>)
KY_DEFINE_VALUE_TYPE(PointerTo<Set<int>>)
KY_DEFINE_VALUE_TYPE(PointerTo<Set<KyDAIObjectId>>)
KY_DEFINE_VALUE_TYPE(PointerTo<Set<Select>>)
KY_DEFINE_VALUE_TYPE(PointerTo<Array<double>>)
KY_DEFINE_VALUE_TYPE(KyRxValueTypeOf<List2d<List<int>>>)
KY_DEFINE_VALUE_TYPE(KyRxValueTypeOf<List2d<List<double>>>)
KY_DEFINE_VALUE_TYPE(KyRxValueTypeOf<List2d<List<KyDAIObjectId>>>)
