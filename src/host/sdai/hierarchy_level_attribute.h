// Marks a collection property whose values are the next level of a model's tree. It holds nothing,
// and is made by its class: kyrxCreate<KyDAIRxHierarchyLevelAttribute>().

#pragma once

#include "host/root/rx_attribute.h"

class KY_EXPORT KyDAIRxHierarchyLevelAttribute : public KyRxAttribute {
public:
    KY_RX_CLASS(KyDAIRxHierarchyLevelAttribute);
};
