// Replaces the content of an aggregate member with a boxed value. If one of these answers false or
// throws, the member is as it was.
//
// A list, a set or an array takes a KyArray of its members, a KyArray of boxed values that convert
// to them, or a pointer to an aggregate of its own kind that is not nil. An aggregate of selects
// also takes a KyArray of identifiers, numbers or strings, if its select has just one member for
// them. Throws DaiException: 380 for an Aggr* with other members, 1000 if an array has no room.

#pragma once

#include "host/root/rx_value.h"
#include "host/sdai/aggregates/array.h"
#include "host/sdai/aggregates/list.h"
#include "host/sdai/aggregates/set.h"

namespace KyBrisane {

// `ownPointer` is the value type of a pointer to such a member, and `start` what a boxed element is
// converted into.
template <class T>
bool putMembers(const KyRxValue& value, KyDAI::Aggr& member, const KyRxValueType& ownPointer,
                const T& start);

template <class T>
bool putAggrFromValue(const KyRxValue& value, KyDAI::List<T>& member, const T& start = T()) {
    return putMembers(value, member, KyRxValueType::Desc<KyDAI::List<T>*>::value(), start);
}

template <class T>
bool putAggrFromValue(const KyRxValue& value, KyDAI::Set<T>& member, const T& start = T()) {
    return putMembers(value, member, KyRxValueType::Desc<KyDAI::Set<T>*>::value(), start);
}

template <class T>
bool putAggrFromValue(const KyRxValue& value, KyDAI::Array<T>& member, const T& start = T()) {
    return putMembers(value, member, KyRxValueType::Desc<KyDAI::Array<T>*>::value(), start);
}

template <class Typed>
requires requires(KyDAI::Select start) {
    Typed::emptyValue(start);
}
bool putAggrFromValue(const KyRxValue& value, Typed& member) {
    KyDAI::Select start;
    Typed::emptyValue(start);
    return putAggrFromValue(value, member, start);
}

// A list of lists takes an array of arrays,
template <class Row>
bool putList2dFromArrays(KyDAI::List2d<Row>& member, const KyRxValue& value) {
    const auto* rows = value.getIf<KyArray<KyArray<typename Row::value_type>>>();
    if (rows)
        member.setArrays(*rows);
    return rows != nullptr;
}

// or another list of lists. A nil one changes nothing, which is a success only if the member is
// nil.
template <class Row>
bool putAggrFromValue(const KyRxValue& value, KyDAI::List2d<Row>& member) {
    KyDAI::List2d<Row> source;
    if (!(value >> source) || (source.isNil() && !member.isNil()))
        return false;
    member = source;
    return true;
}

} // namespace KyBrisane
