/*
 * Allocates the sets on first use without a lock: of several racing threads one publishes its
 * array, and the others delete theirs and use the winner's.
 */
#include "host/sdai/model/dynamic_attribute_holder.h"

namespace KyDAI {

void DynamicAttributeHolder::init(const AttributeKeyCollection& keys) {
    if (m_values.load(std::memory_order_acquire))
        return;
    auto* values = new Set<KyDAIObjectId>[keys.size()];
    if (Set<KyDAIObjectId>* none = nullptr; !m_values.compare_exchange_strong(none, values))
        delete[] values;
}

} // namespace KyDAI
