// Writes an aggregate attribute whose elements are T. A nil one is `$`, but `()` if it is a
// mandatory list of lists. Null and erased references are left out; in a list of selects they are
// `$`.

#pragma once

#include <algorithm>
#include <iterator>

#include "host/sdai/aggregates/array.h"
#include "host/sdai/aggregates/list.h"
#include "host/sdai/aggregates/set.h"
#include "host/sdai/step/filer.h"

namespace KyBrisane {

template <class T>
void wrMembers(KyDAI::KySpfFilerBase& filer, const KyDAI::Aggr& member) {
    if (member.isNil())
        filer.wrChar('$');
    else
        filer.wrElements(*member.getArray<T>());
}

template <class T>
void wrList(KyDAI::KySpfFilerBase& filer, const KyDAI::Aggr& member, bool, bool comma) {
    filer.startParameter(comma);
    wrMembers<T>(filer, member);
}

// Every element that the array holds, so that each is read back at its index.
template <class T>
void wrArray(KyDAI::KySpfFilerBase& filer, const KyDAI::Aggr& member, bool optional, bool comma) {
    wrList<T>(filer, member, optional, comma);
}

template <class T>
void wrSet(KyDAI::KySpfFilerBase& filer, const KyDAI::Aggr& member, bool optional, bool comma) {
    if constexpr (std::is_same_v<T, KyDAI::Select>) {
        const auto isErased = [](const T& select) { return select.getHandle().isErased(); };
        if (!member.empty() && std::ranges::any_of(*member.getArray<T>(), isErased)) {
            KyArray<T> kept;
            std::ranges::remove_copy_if(*member.getArray<T>(), std::back_inserter(kept), isErased);
            filer.startParameter(comma);
            return filer.wrElements(kept);
        }
    }
    wrList<T>(filer, member, optional, comma);
}

template <class T>
void wrList2d(KyDAI::KySpfFilerBase& filer, const KyDAI::Aggr& member, bool optional, bool comma) {
    filer.startParameter(comma);
    if (member.isNil())
        return filer.wrText(optional ? "$" : "()");

    filer.wrChar('(');
    bool isFirst = true;
    for (const KyDAI::Aggr* row : *member.getArray<KyDAI::Aggr*>()) {
        if (!std::exchange(isFirst, false))
            filer.wrChar(',');
        if (row)
            wrMembers<T>(filer, *row);
        else
            filer.wrText("()");
    }
    filer.wrChar(')');
}

} // namespace KyBrisane
