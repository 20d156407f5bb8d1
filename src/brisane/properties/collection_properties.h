// The two inverse attributes whose properties look through the relationships that they name: their
// values are the instances on the far side, relationship by relationship, with repeats kept but
// null and erased members left out. Counting an instance that has no such inverse attribute answers
// NotAList, and 0.

#pragma once

#include "brisane/properties/property.h"

namespace KyBrisane {

class RelatedInstancesProperty : public KyRxCollectionProperty {
public:
    struct Description {
        const char* name;
        const char* relationships; // In lower case: the inverse attribute,
        const char* related;       // and the attribute of each relationship.
        const char* text;
    };

    RelatedInstancesProperty(const KyRxObject* owner, const Description& description);

    KyRxValueIteratorPtr createValueIterator(const KyRxObject* object) const override;
    KyResult countValues(const KyRxObject* object, int& count) const override;

private:
    template <class Visitor>
    KyResult visitRelated(const KyRxObject* object, Visitor visitor) const;

    Description m_description;
};

// The RelatedObjects of each IfcRelAggregates.
struct IfcObjectDefinitionIsDecomposedByProperty : RelatedInstancesProperty {
    KY_PROPERTY_CLASS;
};

// The RelatedElements of each IfcRelContainedInSpatialStructure.
struct IfcSpatialElementContainsElementsProperty : RelatedInstancesProperty {
    KY_PROPERTY_CLASS;
};

} // namespace KyBrisane
