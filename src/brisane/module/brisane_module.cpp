/*
 * Runs the life of the schema module: registration of the classes, binding to the schema on
 * demand, and the undoing of both. initApp only registers; the schema is parsed when getSchemaDef
 * is first called, and g_schema being set is what marks it as bound. The class definitions are
 * plain pointers into the schema, so they are cleared before g_schema lets go of it.
 */
#include "brisane/module/brisane_module.h"

#include "brisane/module/instance_factory.h"
#include "brisane/module/schema_lists.h"
#include "brisane/properties/entity_members.h"
#include "host/root/dynamic_linker.h"
#include "host/root/errors.h"
#include "host/umbrane/umbrane_module.h"

namespace KyBrisane {
namespace {

// Both null while the schema is not bound. They are destroyed in the reverse order.
constinit KyDAI::SchemaPtr g_schema;
constinit KySmartPtr<KyBrisaneInstanceFactory> g_instanceFactory;

KySmartPtr<KyIfc::UmbraneModule> findHostModule(const KyString& name) {
    KyRxModulePtr module;
    module.assignQueried(kyrxDynamicLinker()->findModule(name).get());
    if (!module)
        throw KyError("Host module for schema is not initialized.");

    KySmartPtr<KyIfc::UmbraneModule> host;
    host.assignQueried(module.get());
    return host;
}

// Whatever can fail comes before anything is kept, or is undone.
void bindSchema() {
    // Schema and factory stay in locals until the end, so an exception releases them and leaves
    // the globals null.
    const KyDAI::SchemaPtr schema = ExpRT::initSchema(schemaText());
    const auto factory = KyBrisaneInstanceFactory::createObject();
    schema->setInstanceFactory(factory.get());

    try {
        initTypeProviders(schema->types());
    } catch (...) {
        // Some providers may already be bound to the types of a schema that is about to be
        // released.
        initTypeProviders(nullptr);
        throw;
    }
    for (const EntityClass& entityClass : entityClasses())
        *entityClass.definition = schema->findEntity(entityClass.name);

    // From here the globals keep alive what the entity definitions point to.
    g_schema = schema;
    g_instanceFactory = factory;
}

// Also for the classes that a failing unregistration will not reach, which would otherwise point
// into the released schema.
void unbindSchema() noexcept {
    initTypeProviders(nullptr);
    for (const EntityClass& entityClass : entityClasses())
        *entityClass.definition = nullptr;
    g_schema = nullptr;
    g_instanceFactory = nullptr;
}

} // namespace

KyBrisaneModule::KyBrisaneModule() = default;
KyBrisaneModule::~KyBrisaneModule() = default;

void KyBrisaneModule::initApp() {
    // The host is looked up first, so that nothing has been registered yet if it is missing.
    const auto host = findHostModule(hostModuleName());
    KyBrisaneInstanceFactory::rxInit();
    registerEntityClasses();
    if (host->allowsProperties() && kyrxDynamicLinker()->findModule("Lanternet"))
        attachMemberConstructors();
    // Comes last, so that the host receives a module whose classes are already registered.
    host->adoptSchemaModule(*this);
}

void KyBrisaneModule::uninitApp() {
    releaseEntityMembers();
    // Has to precede the unregistration, which may throw and would then leave the classes bound.
    unbindSchema();
    unregisterEntityClasses();
    KyBrisaneInstanceFactory::rxUninit();
}

const KyAnsiString& KyBrisaneModule::hostModuleName() const {
    static const KyAnsiString name = "Umbrane.dll";
    return name;
}

const KyAnsiString& KyBrisaneModule::schemaName() const {
    static const KyAnsiString name = "BRISANE";
    return name;
}

KyRxObjectPtr KyBrisaneModule::getSchemaDef() {
    // Later calls return the same schema. After uninitApp the pointer is null again, so a further
    // call would bind afresh.
    if (!g_schema)
        bindSchema();
    return g_schema;
}

} // namespace KyBrisane

KY_DEFINE_MODULE(KyBrisane::KyBrisaneModule)
