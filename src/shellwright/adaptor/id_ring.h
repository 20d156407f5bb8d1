// A list of identifiers as a ring, in which a successor is found without searching the list.

#pragma once

#include "host/alloc/alloc.h"
#include "host/sdai/model/object_id.h"

namespace KyIfc {

// An identifier that the list repeats counts where it is first met, so that every walk comes back
// to its start.
class IdRing {
public:
    enum class Direction { Forwards, Backwards };

    // Makes this the ring of `list`, and answers it. That costs nothing while the list is the same
    // as last time: the ring shares the list's buffer, so whoever changes the list gets another.
    const IdRing& over(const KyArray<KyDAIObjectId>& list,
                       Direction direction = Direction::Forwards);

    // The first identifier if `id` is null or not in the ring. Throws KyError_InvalidIndex if the
    // ring is empty.
    KyDAIObjectId after(KyDAIObjectId id) const;

private:
    struct Link {
        KyDAIObjectId from;
        KyDAIObjectId to;
    };

    KyArray<KyDAIObjectId> m_list;
    Direction m_direction = Direction::Forwards;
    KyDAIObjectId m_first;
    KyVector<Link> m_links; // Sorted by `from`.
};

} // namespace KyIfc
