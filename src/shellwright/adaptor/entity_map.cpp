/*
 * Finds objects by splitting an instance number into a page and a slot: 37 lies in page 2, slot 5.
 * Walks go up through the ordered pages, skip empty slots and wrap round at the end.
 */
#include "shellwright/adaptor/entity_map.h"

namespace KyIfc {

KyIBrEntity* EntityMap::find(KyDAIObjectId id) const {
    const std::uint64_t number = id.number();
    if (!m_lastPage || m_lastPage->first != number / kPageLength) {
        const auto page = m_pages.find(number / kPageLength);
        if (page == m_pages.end())
            return nullptr;
        // The pointer stays good as pages are added, since std::map does not move its elements and
        // no method here erases one.
        m_lastPage = &*page;
    }
    const Slot& slot = m_lastPage->second[number % kPageLength];
    return slot.id == id ? slot.entity.get() : nullptr;
}

void EntityMap::put(KyDAIObjectId id, std::unique_ptr<KyIBrEntity> entity) {
    const std::uint64_t number = id.number();
    const auto page = m_pages.try_emplace(m_pages.end(), number / kPageLength);
    page->second[number % kPageLength] = {id, std::move(entity)};
}

KyIBrEntity* EntityMap::after(KyDAIObjectId id) const {
    const std::uint64_t number = id.number();
    KyIBrEntity* next = find(id) ? firstFrom(number + 1) : nullptr;
    return next ? next : firstFrom(0);
}

KyIBrEntity* EntityMap::firstFrom(std::uint64_t number) const {
    for (auto page = m_pages.lower_bound(number / kPageLength); page != m_pages.end(); ++page) {
        for (std::uint64_t i = 0; i < kPageLength; ++i) {
            // The number matters only in the first page: from 37, slots 0 to 4 of page 2 are
            // passed over.
            if (page->second[i].entity && page->first * kPageLength + i >= number)
                return page->second[i].entity.get();
        }
    }
    return nullptr;
}

} // namespace KyIfc
