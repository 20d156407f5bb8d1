/*
 * Replaces the members of an aggregate with what a boxed value holds. putMembers tries the forms
 * in a fixed order: an array of the exact type, an array of boxed values, a pointer to another
 * aggregate and, for selects only, an array of bare values. The first form that matches by type
 * settles the answer, even if an element then fails to convert. Every route ends in a single
 * setArray call, so the member is not touched while elements are still being converted.
 */
#include "brisane/attributes/aggregate_values.h"

namespace KyBrisane {
namespace {

using namespace KyDAI;

// Makes each member by calling `convert` with an element of `sources`.
template <class T, class Source, class Convert>
bool putConverted(const KyArray<Source>& sources, Aggr& member, T& working, Convert convert) {
    KyArray<T> members;
    members.reserve(sources.size());
    for (const Source& source : sources) {
        if (!convert(source))
            return false;
        // `convert` leaves its result in `working`, which is one object reused for all elements,
        // so the array must take a copy before the next call overwrites it.
        members.push_back(working);
    }
    return member.setArray(std::move(members));
}

template <class Source, class Argument>
bool putArrayThroughSelect(const KyRxValue& value, Aggr& member, Select& working,
                           bool (Select::*set)(Argument)) {
    const auto* sources = value.getIf<KyArray<Source>>();
    // An empty array of bare values is refused here, whereas an empty array of boxed values goes
    // on to setArray.
    return sources && !sources->empty() &&
           putConverted(*sources, member, working,
                        [&](const Source& source) { return (working.*set)(source); });
}

// An array of bare values, each of which goes through the default value of the members' type. Only
// a select has one, so nothing is ever read as another type than it has.
bool putBareValues(const KyRxValue& value, Aggr& member, const Select& start) {
    const KyRxValueType& memberType = KyRxValueType::Desc<Select>::value();
    if (!memberType.canMakeDefaultValue())
        return false;
    // Not const: `working` points into it, and is written through.
    KyRxValue defaultValue = memberType.makeDefaultValue();
    Select* working = nullptr;
    // `working` comes to point at the select inside `defaultValue`, which therefore has to live
    // until the conversion is over.
    if (!(defaultValue >> working) || !working)
        return false;

    *working = start;
    // At most one of these finds its array type. For a KyArray<int> of 1 and 2 the first answers
    // false, and the second calls setInt32(1) and setInt32(2) and stores two selects.
    return putArrayThroughSelect<KyDAIObjectId>(value, member, *working, &Select::setHandle) ||
           putArrayThroughSelect<int>(value, member, *working, &Select::setInt32) ||
           putArrayThroughSelect<double>(value, member, *working, &Select::setDouble) ||
           putArrayThroughSelect<KyAnsiString>(value, member, *working, &Select::setString);
}

} // namespace

template <class T>
bool putMembers(const KyRxValue& value, Aggr& member, const KyRxValueType& ownPointer,
                const T& start) {
    if (const auto* exact = value.getIf<KyArray<T>>())
        return member.setArray(*exact);

    if (const auto* boxed = value.getIf<KyArray<KyRxValue>>()) {
        T working = start;
        return putConverted(*boxed, member, working,
                            [&](const KyRxValue& element) { return element >> working; });
    }

    if (value.type() == ownPointer || value.getIf<Aggr*>()) {
        Aggr* source = nullptr;
        // The order matters: nil is ruled out before the result of getArray is dereferenced.
        return value >> source && source && !source->isNil() &&
               member.setArray(*source->getArray<T>());
    }

    if constexpr (std::is_same_v<T, Select>)
        return putBareValues(value, member, start);
    else
        return false;
}

// The body of putMembers is visible only here, so the header's callers link for just these member
// types. Another type needs a line of its own.
template bool putMembers(const KyRxValue&, Aggr&, const KyRxValueType&, const int&);
template bool putMembers(const KyRxValue&, Aggr&, const KyRxValueType&, const double&);
template bool putMembers(const KyRxValue&, Aggr&, const KyRxValueType&, const KyAnsiString&);
template bool putMembers(const KyRxValue&, Aggr&, const KyRxValueType&, const KyDAIObjectId&);
template bool putMembers(const KyRxValue&, Aggr&, const KyRxValueType&, const Select&);

} // namespace KyBrisane
