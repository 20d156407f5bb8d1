// The adaptor's objects of one kind, in the order of their instances, which are all of one model.
// It owns them.

#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "host/br/interfaces.h"
#include "host/sdai/model/object_id.h"

namespace KyIfc {

// Neighbours in a B-rep tend to be neighbours in its file. So objects lie in pages of consecutive
// numbers, and the page that was found last is tried first.
class EntityMap {
public:
    // Null if there is none.
    KyIBrEntity* find(KyDAIObjectId id) const;

    // Deletes the one that it replaces.
    void put(KyDAIObjectId id, std::unique_ptr<KyIBrEntity> entity);

    // The first if `id` is the last or is not in the map; null if the map is empty.
    KyIBrEntity* after(KyDAIObjectId id) const;

private:
    static constexpr std::uint64_t kPageLength = 16;

    struct Slot {
        KyDAIObjectId id;
        std::unique_ptr<KyIBrEntity> entity;
    };
    using Page = std::pair<const std::uint64_t, std::array<Slot, kPageLength>>;

    // The first at or after `number`, or null.
    KyIBrEntity* firstFrom(std::uint64_t number) const;

    std::map<std::uint64_t, Page::second_type, std::less<>, KyStdAllocator<Page>> m_pages;
    mutable const Page* m_lastPage = nullptr;
};

} // namespace KyIfc
