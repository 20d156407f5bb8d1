// Starts the host and its modules, and takes them down again in order:
//
//     KyHost host;
//     KyDAI::ModelPtr model = KyDAI::loadModel("house.ifc");
//
// There is one at a time, made and destroyed while no other thread uses the host. Declare it before
// everything that uses the modules. A module that still has a model when the host goes is left
// loaded, so that the model stays usable.

#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "host/root/rx_module.h"

struct KyHostOptions {
    // Without ".hxm", in the order in which they are loaded.
    std::vector<std::string> modules = {"Brisane"};

    // Where they are. If empty, beside the host's libraries.
    std::filesystem::path moduleFolder = {};

    // Run-time properties need both: Umbrane's permission, and Lanternet.
    bool allowProperties = true;
    bool withLanternet = true;

    // Whether a schema is bound as soon as its module is loaded, and not when a model first needs
    // it. An instance that is made before that can never be given an enumeration's item.
    bool bindSchemas = true;
};

class KY_EXPORT KyHost {
public:
    // Throws KyError if a host is running already, and as load() does.
    explicit KyHost(const KyHostOptions& options = {});
    ~KyHost();

    KyHost(const KyHost&) = delete;
    KyHost& operator=(const KyHost&) = delete;

    // Loads one more, "Shellwright" for instance. Throws as KyRxDynamicLinker::loadModule does,
    // and what binding a schema throws.
    KyRxModulePtr load(const std::string& moduleName);

private:
    void stop() noexcept;

    std::filesystem::path m_moduleFolder;
    bool m_bindsSchemas;
    std::vector<KyRxModule*> m_hostModules;
    std::vector<KyString> m_loaded;
};
