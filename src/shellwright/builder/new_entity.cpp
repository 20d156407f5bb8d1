/*
 * Makes an instance through the model, stops at a null one, fills it and in the end appends it;
 * each step that fails becomes a KyError.
 */
#include "shellwright/builder/new_entity.h"

namespace KyIfc {

KyIfcEntityPtr createEntity(KyDAI::Model& model, std::string_view entityName) {
    KyIfcEntityPtr entity;
    entity.assignQueried(model.createEntityInstance(entityName).get());
    return entity;
}

NewEntity::NewEntity(KyDAI::Model& model, std::string_view entityName)
    : NewEntity(model, createEntity(model, entityName)) {}

NewEntity::NewEntity(KyDAI::Model& model, KyIfcEntityPtr entity)
    : m_model(model), m_entity(std::move(entity)) {
    // The other constructor delegates to this one, so a null from `createEntity` is caught here,
    // before `put` dereferences it.
    if (!m_entity)
        throw KyError(KyResult::NotCreated);
}

NewEntity& NewEntity::putMembers(KyIfcAttribute attribute, const KyArray<KyDAIObjectId>& members) {
    if (members.empty())
        throw KyError(KyResult::EmptyList);
    return put(attribute, members);
}

// May come before the attributes are filled: `createVertices` and `createShell` append first and
// put afterwards.
KyDAIObjectId NewEntity::append() {
    const KyDAIObjectId id = m_model.appendEntityInstance(m_entity);
    if (id.isNull())
        throw KyError(KyResult::NullIdentifier);
    return id;
}

} // namespace KyIfc
