/*
 * Supplies the host class definition for the abstract value iterator, derived from KyRxObject.
 */
#include "host/root/value_iterator.h"

#include "host/root/rx_class.h"

KY_DEFINE_HOST_CLASS(KyRxValueIterator, KyRxObject, u"KyRxValueIterator", nullptr)
