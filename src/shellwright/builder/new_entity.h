// An instance in the making. The builder knows no entity class: it asks the model for an instance
// by name and fills it through generic access.

#pragma once

#include <string_view>

#include "host/root/errors.h"
#include "host/sdai/model/model.h"
#include "host/umbrane/ifc_entity.h"

namespace KyIfc {

class NewEntity {
public:
    // Throws KyError (NotCreated) and KyError_NotThatKindOfClass.
    NewEntity(KyDAI::Model& model, std::string_view entityName);

    // Goes on with an instance that was made elsewhere. Throws KyError (NotCreated) for null.
    NewEntity(KyDAI::Model& model, KyIfcEntityPtr entity);

    // `attribute` is an identifier or a name. Throws KyError (InvalidInput) if it is refused.
    template <class Attribute>
    NewEntity& put(Attribute attribute, const KyRxValue& value) {
        if (!m_entity->putAttr(attribute, value))
            throw KyError(KyResult::InvalidInput);
        return *this;
    }

    // The same for a list that must have members. Throws KyError (EmptyList).
    NewEntity& putMembers(KyIfcAttribute attribute, const KyArray<KyDAIObjectId>& members);

    // Throws KyError (NullIdentifier).
    KyDAIObjectId append();

    const KyIfcEntityPtr& entity() const { return m_entity; }

private:
    KyDAI::Model& m_model;
    KyIfcEntityPtr m_entity;
};

// Null if the model makes no such instance. Throws KyError_NotThatKindOfClass.
KyIfcEntityPtr createEntity(KyDAI::Model& model, std::string_view entityName);

} // namespace KyIfc
