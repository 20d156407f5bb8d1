/*
 * Registers the attribute's class with a construct function, by which kyrxCreate makes it.
 */
#include "host/sdai/hierarchy_level_attribute.h"

#include "host/root/rx_class.h"

KY_DEFINE_HOST_CLASS(KyDAIRxHierarchyLevelAttribute, KyRxAttribute,
                     u"KyDAIRxHierarchyLevelAttribute",
                     kyrxConstruct<KyDAIRxHierarchyLevelAttribute>)
