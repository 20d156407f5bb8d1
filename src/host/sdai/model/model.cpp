/*
 * Keeps a model's instances through stubs, which the stub table makes and the model lists by
 * number. Appending adds a stub at the end, and attach ties it to the instance; erasing goes
 * through detach, which empties the stub but leaves it in the list. The table also holds the
 * schema and the access mode, and can outlive the model.
 */
#include "host/sdai/model/model.h"

#include <algorithm>
#include <limits>

#include "host/root/rx_class.h"
#include "host/sdai/dai_exception.h"
#include "host/sdai/model/stub_table.h"

namespace KyDAI {

KY_DEFINE_HOST_CLASS(Model, KyRxObject, u"KyDAI::Model", nullptr)

ModelPtr Model::createObject(const KyAnsiString& name, std::string_view schemaName) {
    std::optional<BoundSchema> schema = findSchema(schemaName);
    return schema ? createObject(name, std::move(*schema)) : nullptr;
}

ModelPtr Model::createObject(const KyAnsiString& name, BoundSchema schema) {
    return KyRxObjectImpl<Model>::createObject(name, std::move(schema));
}

// The header copies the file's schema name before the schema is moved into the table; the order of
// the members in the class ensures it.
Model::Model(const KyAnsiString& name, BoundSchema schema)
    : m_name(name), m_header{schema.fileSchemaName, {}},
      m_table(KySmartPtr<StubTable>::adopt(new StubTable(*this, std::move(schema)))) {}

Model::~Model() {
    setCompanion(nullptr);
    // Identifiers reach the model through the table, so this link is cut before the instances are
    // let go.
    m_table->model = nullptr;
    for (KyDbStub* stub : m_stubs) {
        if (stub->instance)
            detach(*stub);
    }
}

SchemaPtr Model::underlyingSchema() const noexcept {
    return m_table->schema();
}

SdaiAccessMode Model::mode() const noexcept {
    return m_table->mode;
}

void Model::setMode(SdaiAccessMode mode) noexcept {
    m_table->mode = mode;
}

Entity* Model::getEntityDefinition(std::string_view entityName) const noexcept {
    return m_table->schema()->findEntity(entityName);
}

ApplicationInstancePtr Model::createEntityInstance(std::string_view entityName) const {
    return createEntityInstance(getEntityDefinition(entityName));
}

ApplicationInstancePtr Model::createEntityInstance(const Entity* entity) const {
    InstanceFactory* factory = m_table->schema()->instanceFactory();
    return factory && entity ? factory->createEntityInstance(entity) : nullptr;
}

KyDAIObjectId Model::appendEntityInstance(ApplicationInstancePtr instance) {
    constexpr const char* kFunction = "KyDAI::Model::appendEntityInstance";
    if (mode() != SdaiAccessMode::ReadWrite)
        throwNotReadWrite(kFunction);

    const Entity* entity = instance ? instance->getInstanceType() : nullptr;
    if (!entity || entity->schema() != m_table->schema().get() || instance->hasStub())
        throw DaiException(kInstanceInvalid, "Entity instance invalid", kFunction);

    // Erased stubs still count, so no number is reused: after #1 to #3, with #3 erased, the next
    // is #4.
    const std::int64_t highest = m_stubs.empty() ? 0 : m_stubs.back()->number;
    if (highest == std::numeric_limits<std::int64_t>::max())
        throw DaiException(kSystemError, "No instance number is left", kFunction);

    KyDbStub& stub = m_table->add(highest + 1);
    attach(stub, std::move(instance));
    return KyDAIObjectId(&stub);
}

void Model::eraseEntityInstance(KyDAIObjectId id) {
    constexpr const char* kFunction = "KyDAI::Model::eraseEntityInstance";
    if (mode() != SdaiAccessMode::ReadWrite)
        throwNotReadWrite(kFunction);
    // A null or erased identifier has a null model, so erasing the same instance twice is refused
    // here.
    if (id.model() != this)
        throw DaiException(kInstanceDoesNotExist, "Entity instance does not exist", kFunction);
    detach(*id.instance()->stub());
}

KyDAIObjectId Model::findInstance(std::int64_t number) const noexcept {
    const auto stub = std::ranges::lower_bound(m_stubs, number, {}, &KyDbStub::number);
    // Asking for 3 among 1, 2 and 4 lands on 4, and the comparison of numbers turns that into
    // null.
    const bool found = stub != m_stubs.end() && (*stub)->number == number && (*stub)->instance;
    return KyDAIObjectId(found ? *stub : nullptr);
}

void Model::setCompanion(KySmartPtr<ModelCompanion> companion) noexcept {
    if (m_companion)
        m_companion->m_model = nullptr;
    m_companion = std::move(companion);
    if (m_companion)
        m_companion->m_model = this;
}

void Model::attach(KyDbStub& stub, ApplicationInstancePtr instance) {
    m_stubs.push_back(&stub);
    instance->m_stub = &stub;
    // The caller's reference passes to the stub, and detach releases it.
    stub.instance = instance.detach();
    ++m_instanceCount;
}

void Model::detach(KyDbStub& stub) noexcept {
    // The stub is emptied first, so that identifiers already read as erased while release runs.
    ApplicationInstance* instance = std::exchange(stub.instance, nullptr);
    --m_instanceCount;
    // An instance that others still hold keeps its stub, which belongs to the table, so the table
    // gets a reference on its behalf.
    if (instance->numRefs() > 1)
        m_table->addRef();
    else
        instance->m_stub = nullptr;
    instance->release();
}

} // namespace KyDAI
