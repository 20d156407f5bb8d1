// Reads an aggregate attribute whose elements are T. `$` leaves the member as it was, whether or
// not the attribute is optional; no bounds are checked but those of an array.
//
// What cannot be read throws KyError (SyntaxError), and too much for an array DaiException 470. The
// member then holds the elements before it. The answer is always Ok.

#pragma once

#include "host/sdai/aggregates/aggr.h"
#include "host/sdai/step/filer.h"

namespace KyBrisane {

using Filer = KyDAI::KySpfFilerBase;

// A list or an array, and the index of its next element: one past the last, once it is read.
struct OrderedAggrCursor {
    KyDAI::Aggr* member;
    int nextIndex;
};

template <class T>
KyResult rdOrderedAggr(Filer& filer, OrderedAggrCursor& cursor, bool optional, bool comma);

template <class T>
KyResult rdUnorderedAggr(Filer& filer, KyDAI::Aggr& member, bool optional, bool comma);

KyResult rdOrderedSelectAggr(Filer& filer, OrderedAggrCursor& cursor, const KyDAI::SelectType* type,
                             bool optional, bool comma);
KyResult rdUnorderedSelectAggr(Filer& filer, KyDAI::Aggr& member, const KyDAI::SelectType* type,
                               bool optional, bool comma);

// A row that is `$` becomes an empty one.
template <class T>
KyResult rdNestedAggr(Filer& filer, KyDAI::Aggr& member, bool optional, bool comma);

} // namespace KyBrisane
