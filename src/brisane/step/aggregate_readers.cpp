#include "brisane/step/aggregate_readers.h"

#include "host/sdai/aggregates/aggr_instance.h"

namespace KyBrisane {
namespace {

using namespace KyDAI;

// Takes the "(" of a value, or else `$` and answers false.
bool openValue(Filer& filer) {
    if (filer.skipUntil('('))
        return true;
    if (!filer.readHelper().skipUntilRet('$'))
        filer.readHelper().unexpected("a list");
    return false;
}

bool openParameter(Filer& filer, bool comma) {
    filer.beginParameter(comma);
    return openValue(filer);
}

bool closeValue(Filer& filer) {
    return filer.readHelper().skipUntilRet(')');
}

// The elements are collected and then given to a list or a set in one piece: it gets a buffer of
// just their size, and a set is sorted once.
template <class T>
void readElements(Filer& filer, Aggr& member, T element = T()) {
    KyVector<T>& elements = filer.emptyScratch<T>();
    try {
        while (!closeValue(filer)) {
            filer.rdPrimitive(element, !elements.empty());
            elements.push_back(element);
        }
    } catch (...) {
        member.setArray(KyArray<T>(elements));
        throw;
    }
    member.setArray(KyArray<T>(elements));
}

template <class T>
void readOrdered(Filer& filer, OrderedAggrCursor& cursor, T element = T()) {
    Aggr& member = *cursor.member;
    if (member.aggrType() != AggrType::Array) {
        readElements(filer, member, std::move(element));
        cursor.nextIndex = member.getMemberCount();
        return;
    }

    member.createEmpty();
    for (cursor.nextIndex = member.getLowerBound(); !closeValue(filer); ++cursor.nextIndex) {
        filer.rdPrimitive(element, !member.empty());
        member.putByIndex(cursor.nextIndex, element);
    }
}

} // namespace

template <class T>
KyResult rdOrderedAggr(Filer& filer, OrderedAggrCursor& cursor, bool, bool comma) {
    if (openParameter(filer, comma))
        readOrdered<T>(filer, cursor);
    return KyResult::Ok;
}

template <class T>
KyResult rdUnorderedAggr(Filer& filer, Aggr& member, bool, bool comma) {
    if (openParameter(filer, comma))
        readElements<T>(filer, member);
    return KyResult::Ok;
}

KyResult rdOrderedSelectAggr(Filer& filer, OrderedAggrCursor& cursor, const SelectType* type, bool,
                             bool comma) {
    if (openParameter(filer, comma))
        readOrdered(filer, cursor, Select(type));
    return KyResult::Ok;
}

KyResult rdUnorderedSelectAggr(Filer& filer, Aggr& member, const SelectType* type, bool,
                               bool comma) {
    if (openParameter(filer, comma))
        readElements(filer, member, Select(type));
    return KyResult::Ok;
}

template <class T>
KyResult rdNestedAggr(Filer& filer, Aggr& member, bool, bool comma) {
    if (!openParameter(filer, comma))
        return KyResult::Ok;

    member.createEmpty();
    Aggr::OrderedLogic& rows = *member.instance<Aggr::AggrInstance>()->orderedLogic();
    for (int index = 0; !closeValue(filer); ++index) {
        if (index > 0)
            filer.readHelper().expect(',');
        Aggr* row = nullptr;
        rows.createAggrInstanceByIndex(index, row);
        if (openValue(filer))
            readElements<T>(filer, *row);
    }
    return KyResult::Ok;
}

template KyResult rdOrderedAggr<int>(Filer&, OrderedAggrCursor&, bool, bool);
template KyResult rdOrderedAggr<double>(Filer&, OrderedAggrCursor&, bool, bool);
template KyResult rdOrderedAggr<KyAnsiString>(Filer&, OrderedAggrCursor&, bool, bool);
template KyResult rdOrderedAggr<KyDAIObjectId>(Filer&, OrderedAggrCursor&, bool, bool);
template KyResult rdUnorderedAggr<int>(Filer&, Aggr&, bool, bool);
template KyResult rdUnorderedAggr<KyDAIObjectId>(Filer&, Aggr&, bool, bool);
template KyResult rdNestedAggr<int>(Filer&, Aggr&, bool, bool);
template KyResult rdNestedAggr<double>(Filer&, Aggr&, bool, bool);
template KyResult rdNestedAggr<KyDAIObjectId>(Filer&, Aggr&, bool, bool);

} // namespace KyBrisane
