/*
 * Turns a list into links from each identifier to its successor, sorted so that a step is a binary
 * search. The links are made in walk order first and sorted afterwards, so the start of the walk
 * is kept apart in m_first.
 */
#include "shellwright/adaptor/id_ring.h"

#include <algorithm>

#include "host/root/errors.h"

namespace KyIfc {
namespace {

struct Met {
    KyDAIObjectId id;
    unsigned position;

    auto operator<=>(const Met&) const = default;
};

// Each identifier of `list` once, in the order of first meeting.
KyVector<Met> firstMeetings(const KyArray<KyDAIObjectId>& list, IdRing::Direction direction) {
    KyVector<Met> met(list.size());
    for (unsigned i = 0; i < list.size(); ++i)
        met[i] = {list[i], direction == IdRing::Direction::Forwards ? i : list.size() - 1 - i};
    // Among equal identifiers the lowest position comes first, and that is the one unique keeps.
    // A, B, A, C becomes A, B, C forwards and C, A, B backwards.
    std::ranges::sort(met);
    met.erase(std::ranges::unique(met, {}, &Met::id).begin(), met.end());
    std::ranges::sort(met, {}, &Met::position);
    return met;
}

} // namespace

const IdRing& IdRing::over(const KyArray<KyDAIObjectId>& list, Direction direction) {
    if (list.data() == m_list.data() && direction == m_direction)
        return *this;

    const KyVector<Met> order = firstMeetings(list, direction);
    m_links.resize(order.size());
    // The remainder links the last identifier to the first, and a single one to itself.
    for (std::size_t i = 0; i < order.size(); ++i)
        m_links[i] = {order[i].id, order[(i + 1) % order.size()].id};
    std::ranges::sort(m_links, {}, &Link::from);
    m_first = order.empty() ? KyDAIObjectId() : order.front().id;
    // Holding the list keeps its buffer alive, so another list cannot turn up at the same address
    // and pass for this one.
    m_list = list;
    m_direction = direction;
    return *this;
}

KyDAIObjectId IdRing::after(KyDAIObjectId id) const {
    if (m_links.empty())
        throw KyError_InvalidIndex();
    const auto link = std::ranges::lower_bound(m_links, id, {}, &Link::from);
    return !id.isNull() && link != m_links.end() && link->from == id ? link->to : m_first;
}

} // namespace KyIfc
