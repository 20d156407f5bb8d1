/*
 * Starts the host's own modules, then loads the optional ones through the dynamic linker, and
 * undoes both in stop(). The two lists of modules record what there is to undo, and a failed
 * constructor and the destructor share that path. Umbrane's presence in the linker is what tells
 * that a host is running.
 */
#include "host/startup/ky_host.h"

#include <dlfcn.h>

#include "host/lanternet/lanternet_module.h"
#include "host/root/dynamic_linker.h"
#include "host/root/errors.h"
#include "host/umbrane/umbrane_module.h"

namespace {

std::filesystem::path libraryFolder() {
    // Its address lies in this library, so dladdr answers the path of the library file:
    // /opt/ky/lib/libhost.so would give /opt/ky/lib.
    static const char kInThisLibrary = 0;
    Dl_info library{};
    dladdr(&kInThisLibrary, &library);
    return std::filesystem::path(library.dli_fname).parent_path();
}

} // namespace

KyHost::KyHost(const KyHostOptions& options)
    : m_moduleFolder(options.moduleFolder.empty() ? libraryFolder() : options.moduleFolder),
      m_bindsSchemas(options.bindSchemas) {
    // This stands before the try block and before any change, so a refused second host leaves the
    // running one as it is.
    if (kyrxDynamicLinker()->findModule(KyIfc::UmbraneModule::kName))
        throw KyError(KyResult::ModuleError, "a host is running already");

    KyIfc::UmbraneModule::instance().setAllowsProperties(options.allowProperties);
    m_hostModules.push_back(&KyIfc::UmbraneModule::instance());
    if (options.withLanternet)
        m_hostModules.push_back(&LanternetModule::instance());

    try {
        for (KyRxModule* module : m_hostModules)
            module->initApp();
        for (const std::string& moduleName : options.modules)
            load(moduleName);
    } catch (...) {
        // No destructor runs for an object whose constructor throws.
        stop();
        throw;
    }
}

KyHost::~KyHost() {
    stop();
}

KyRxModulePtr KyHost::load(const std::string& moduleName) {
    const std::string file = moduleName + ".hxm";
    // Noted before the load, so that running out of memory here cannot leave a module loaded that
    // stop() does not know of.
    m_loaded.emplace_back(file.c_str());
    KyRxModulePtr module = kyrxDynamicLinker()->loadModule(m_moduleFolder / file);
    // Null for a module without a schema, which is then merely loaded. The definition is asked for
    // only to have it bound.
    auto* schemaModule = dynamic_cast<KyExpSchemaModule*>(module.get());
    if (schemaModule && m_bindsSchemas)
        schemaModule->getSchemaDef();
    return module;
}

// The host's own modules stop first: what they hold would keep the others locked.
void KyHost::stop() noexcept {
    for (KyRxModule* module : m_hostModules)
        module->uninitApp();
    // The last one loaded goes first, as it may build on earlier ones. The name is dropped even if
    // unloading throws, so the loop ends.
    for (; !m_loaded.empty(); m_loaded.pop_back()) {
        try {
            kyrxDynamicLinker()->unloadModule(m_loaded.back());
        } catch (const std::exception&) {
            // The module is gone all the same, and there is nobody left to tell.
        }
    }
}
