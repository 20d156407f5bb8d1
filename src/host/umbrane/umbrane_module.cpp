/*
 * Publishes the host's module object through the dynamic linker and withdraws it, registers a
 * schema module under three names, and holds repository references until the module stops.
 */
#include "host/umbrane/umbrane_module.h"

#include "host/root/dynamic_linker.h"
#include "host/root/rx_class.h"
#include "host/umbrane/published_schema.h"

namespace KyIfc {

KY_DEFINE_HOST_CLASS(UmbraneModule, KyRxModule, u"KyIfc::UmbraneModule", nullptr)

UmbraneModule& UmbraneModule::instance() {
    void* noFile = nullptr;
    return *KyRxWin32Module<UmbraneModule>::createModule(noFile);
}

void UmbraneModule::initApp() {
    kyrxDynamicLinker()->publishModule(kName, this);
}

void UmbraneModule::uninitApp() {
    // Assigning an empty vector drops the held references while the module is still published.
    m_kept = KyVector<KyDAI::RepositoryPtr>();
    kyrxDynamicLinker()->withdrawModule(this);
}

void UmbraneModule::adoptSchemaModule(KyExpSchemaModule& module) {
    // The second argument is the name to look up, the third the one that new files carry.
    KyDAI::registerSchemaModule(module, module.schemaName(), kPublishedSchemaName);
    KyDAI::registerSchemaModule(module, kPublishedSchemaName, kPublishedSchemaName);
    KyDAI::registerSchemaModule(module, "IFC4", "IFC4");
}

void UmbraneModule::keepUntilShutdown(KyDAI::RepositoryPtr repository) {
    const std::lock_guard lock(m_keeping);
    m_kept.push_back(std::move(repository));
}

} // namespace KyIfc
