// Edits of an array that owns the aggregates it points at: the rows of a list of lists. If one of
// them throws, it has changed nothing and has taken over nothing.

#pragma once

#include <cstdint>

#include "host/sdai/aggregates/aggr.h"

namespace KyDAI {

// Deletes the rows that are cut off. New places get `fill`.
inline void kyResizeNestedAggrs(KyArray<Aggr*>& rows, std::uint32_t length, Aggr* fill) {
    for (std::uint32_t index = length; index < rows.size(); ++index)
        delete std::exchange(rows[index], nullptr);
    rows.resize(length, fill);
}

// Deletes the row that was there, unless that is `row` itself. Throws KyError_InvalidIndex.
inline void kySetNestedAggr(KyArray<Aggr*>& rows, std::uint32_t index, Aggr* row) {
    if (Aggr* former = std::exchange(rows.at(index), row); former != row)
        delete former;
}

} // namespace KyDAI
