// The values of an instance's inverse attributes. Most instances never have any, so the holder is
// one null pointer until it is first needed. Readers on several threads may race to initialise it.

#pragma once

#include <atomic>

#include "host/sdai/aggregates/set.h"
#include "host/sdai/dictionary/attribute_keys.h"
#include "host/sdai/model/object_id.h"

namespace KyDAI {

class KY_EXPORT DynamicAttributeHolder {
public:
    DynamicAttributeHolder() = default;
    ~DynamicAttributeHolder() { delete[] m_values.load(std::memory_order_relaxed); }

    // Gives every key a nil set, unless that has been done. The set of a single-valued inverse
    // never has more than one member.
    void init(const AttributeKeyCollection& keys);

    // Null before init.
    Set<KyDAIObjectId>* find(InverseSlot slot) const noexcept {
        Set<KyDAIObjectId>* values = m_values.load(std::memory_order_acquire);
        return values ? values + static_cast<std::size_t>(slot) : nullptr;
    }

private:
    std::atomic<Set<KyDAIObjectId>*> m_values = nullptr;
};

} // namespace KyDAI
