#include "host/root/rx_property.h"

#include "host/root/rx_class.h"

KY_DEFINE_HOST_CLASS(KyRxPropertyBase, KyRxMember, u"KyRxPropertyBase", nullptr)
KY_DEFINE_HOST_CLASS(KyRxProperty, KyRxPropertyBase, u"KyRxProperty", nullptr)
KY_DEFINE_HOST_CLASS(KyRxCollectionProperty, KyRxPropertyBase, u"KyRxCollectionProperty", nullptr)

KyResult KyRxProperty::subReadValue(const KyRxObject*, KyRxValue&) const {
    return KyResult::NotApplicable;
}

KyResult KyRxProperty::subWriteValue(KyRxObject*, const KyRxValue&) const {
    return KyResult::NotApplicable;
}
