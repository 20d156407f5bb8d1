// Walks identifiers, and hands each out as a boxed KyDAIObjectId.

#pragma once

#include "host/root/value_iterator.h"
#include "host/sdai/model/object_id.h"

class KY_EXPORT KyDAIObjectIdIterator : public KyRxValueIterator {
public:
    KY_RX_CLASS(KyDAIObjectIdIterator);

    // Starts at the first of `identifiers`; later changes to that array do not show. Before this
    // there are none.
    void init(const KyArray<KyDAIObjectId>& identifiers) noexcept;

    bool done() const override;
    bool next() override;
    KyRxValue current() const override;

private:
    KyArray<KyDAIObjectId> m_identifiers;
    std::uint32_t m_position = 0;
};
