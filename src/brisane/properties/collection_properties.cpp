#include "brisane/properties/collection_properties.h"

#include "host/sdai/hierarchy_level_attribute.h"
#include "host/sdai/model/application_instance.h"
#include "host/sdai/model/object_id_iterator.h"
#include "host/umbrane/display_as_attribute.h"

namespace KyBrisane {

using Identifiers = KyArray<KyDAIObjectId>;

RelatedInstancesProperty::RelatedInstancesProperty(const KyRxObject* owner,
                                                   const Description& description)
    : m_description(description) {
    init(description.name, &KyRxValueType::Desc<Identifiers>::value(), owner);
    attributes().add(KyIfcRxDisplayAsAttribute::createObject(false, true).get());
    attributes().add(KyRxDescriptionAttribute::createObject(description.text, 0, 0).get());
    attributes().add(kyrxCreate<KyDAIRxHierarchyLevelAttribute>().get());
}

// Gives `visitor` each valid member of each relationship that can be opened and read. An erased
// instance stays in the lists that named it, but it is related to nothing any more.
template <class Visitor>
KyResult RelatedInstancesProperty::visitRelated(const KyRxObject* object, Visitor visitor) const {
    const KyDAI::ApplicationInstancePtr instance = KyDAI::ApplicationInstance::cast(object);
    if (!instance)
        return KyResult::NotApplicable;

    Identifiers relationships;
    if (!(instance->getAttr(m_description.relationships) >> relationships))
        return KyResult::NotAList;

    for (const KyDAIObjectId identifier : std::as_const(relationships)) {
        const KyDAI::ApplicationInstancePtr relationship = identifier.openObject();
        Identifiers related;
        if (!relationship || !(relationship->getAttr(m_description.related) >> related))
            continue;
        for (const KyDAIObjectId member : std::as_const(related)) {
            if (member.isValid())
                visitor(member);
        }
    }
    return KyResult::Ok;
}

KyRxValueIteratorPtr RelatedInstancesProperty::createValueIterator(const KyRxObject* object) const {
    Identifiers gathered;
    visitRelated(object, [&](KyDAIObjectId member) { gathered.push_back(member); });
    if (gathered.empty())
        return nullptr;

    const auto iterator = KyRxObjectImpl<KyDAIObjectIdIterator>::createObject();
    iterator->init(gathered);
    return iterator;
}

KyResult RelatedInstancesProperty::countValues(const KyRxObject* object, int& count) const {
    int total = 0;
    const KyResult result = visitRelated(object, [&](KyDAIObjectId) { ++total; });
    if (result != KyResult::NotApplicable)
        count = total;
    return result;
}

// The two texts look swapped, but they are the ones that tools know these properties by.

KyRxMemberPtr IfcObjectDefinitionIsDecomposedByProperty::createObject(const KyRxObject* owner) {
    return createProperty<RelatedInstancesProperty>(
        owner,
        Description{"IsDecomposedBy", "isdecomposedby", "relatedobjects", "Contains elements"});
}

KyRxMemberPtr IfcSpatialElementContainsElementsProperty::createObject(const KyRxObject* owner) {
    return createProperty<RelatedInstancesProperty>(
        owner, Description{"ContainsElements", "containselements", "relatedelements",
                           "Decomposed by elements"});
}

} // namespace KyBrisane
