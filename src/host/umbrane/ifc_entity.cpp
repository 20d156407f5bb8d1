/*
 * Ends the chain of access by identifier: these versions know no attribute and no entity type, so
 * they answer false or the void value and change nothing.
 */
#include "host/umbrane/ifc_entity.h"

#include "host/root/rx_class.h"

namespace KyIfc {

KY_DEFINE_HOST_CLASS(KyIfcEntity, ApplicationInstance, u"KyIfc::KyIfcEntity", nullptr)

bool KyIfcEntity::isKindOf(KyIfcEntityType) const {
    return false;
}

KyRxValue KyIfcEntity::getAttr(KyIfcAttribute) const {
    return {};
}

bool KyIfcEntity::testAttr(KyIfcAttribute) const {
    return false;
}

void KyIfcEntity::unsetAttr(KyIfcAttribute) {}

bool KyIfcEntity::putAttr(KyIfcAttribute, const KyRxValue&) {
    return false;
}

} // namespace KyIfc
