/*
 * Answers which entity an object has, turning a question by name into one by Entity, and lets go
 * of the stub table when the object dies.
 */
#include "host/sdai/model/sdai_object.h"

#include "host/root/rx_class.h"
#include "host/sdai/model/stub_table.h"

namespace KyDAI {
namespace {

// Looks in the schema of `entity` itself, and gives null without an entity or a name.
const Entity* entityBeside(const Entity* entity, const char* name) {
    return entity && name ? entity->schema()->findEntity(name) : nullptr;
}

} // namespace

KY_DEFINE_HOST_CLASS(KyDAIObjectSDAI, KyGiDrawable, u"KyDAI::KyDAIObjectSDAI", nullptr)

// Only an object that has left its model gets here with a stub.
KyDAIObjectSDAI::~KyDAIObjectSDAI() {
    // The stub lies inside the table, which release() may delete, so m_stub is dead after this.
    if (m_stub)
        StubTable::of(*m_stub).release();
}

bool KyDAIObjectSDAI::isInstanceOf(const Entity* entity) const {
    return entity && getInstanceType() == entity;
}

bool KyDAIObjectSDAI::isInstanceOf(const char* entityName) const {
    return isInstanceOf(entityBeside(getInstanceType(), entityName));
}

bool KyDAIObjectSDAI::isKindOf(const Entity* entity) const {
    const Entity* own = getInstanceType();
    return own && own->isKindOf(entity);
}

bool KyDAIObjectSDAI::isKindOf(const char* entityName) const {
    return isKindOf(entityBeside(getInstanceType(), entityName));
}

KyRxValue KyDAIObjectSDAI::getAttrCaseInsensitive(const char* name) const {
    // The lowered copy lives until getAttr() has returned.
    return getAttr(name ? toLower(name).c_str() : nullptr);
}

} // namespace KyDAI
