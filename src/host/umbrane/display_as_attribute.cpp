/*
 * Creates the attribute through KyRxObjectImpl, as its constructor is protected; the two flags
 * stay fixed from then on.
 */
#include "host/umbrane/display_as_attribute.h"

#include "host/root/rx_class.h"

KY_DEFINE_HOST_CLASS(KyIfcRxDisplayAsAttribute, KyRxAttribute, u"KyIfcRxDisplayAsAttribute",
                     nullptr)

KyRxAttributePtr KyIfcRxDisplayAsAttribute::createObject(bool asRow, bool asChildren) {
    return KyRxObjectImpl<KyIfcRxDisplayAsAttribute>::createObject(asRow, asChildren);
}
