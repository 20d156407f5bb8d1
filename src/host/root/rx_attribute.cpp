#include "host/root/rx_attribute.h"

#include "host/root/rx_class.h"

KY_DEFINE_HOST_CLASS(KyRxAttribute, KyRxObject, u"KyRxAttribute", nullptr)
KY_DEFINE_HOST_CLASS(KyRxUiPlacementAttribute, KyRxAttribute, u"KyRxUiPlacementAttribute", nullptr)
KY_DEFINE_HOST_CLASS(KyRxDescriptionAttribute, KyRxAttribute, u"KyRxDescriptionAttribute", nullptr)

KyResult KyRxAttributeCollection::add(const KyRxAttribute* attribute) {
    if (!attribute)
        return KyResult::InvalidInput;
    m_attributes.emplace_back(attribute);
    return KyResult::Ok;
}

KyRxAttributePtr KyRxUiPlacementAttribute::createObject(const KyString& category, unsigned weight) {
    return KyRxObjectImpl<KyRxUiPlacementAttribute>::createObject(category, weight);
}

KyRxAttributePtr KyRxDescriptionAttribute::createObject(const KyString& text, unsigned textNumber,
                                                        unsigned catalogue) {
    return KyRxObjectImpl<KyRxDescriptionAttribute>::createObject(text, textNumber, catalogue);
}
