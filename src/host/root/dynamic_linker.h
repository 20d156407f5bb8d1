// The host's module manager. It knows modules by name: a loaded one by its file name
// ("Brisane.hxm"), a part of the host by the name under which it was published.
//
// Loading, unloading and publishing happen on one thread, while no other uses the modules.

#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "host/root/rx_module.h"

class KY_EXPORT KyRxDynamicLinker {
public:
    // Null if there is none. Nothing is loaded for the asking.
    KyRxObjectPtr findModule(const KyString& name) const;

    // Loads and starts the module, unless one of that file name is loaded already.
    //
    // Throws KyError (ModuleError) if the file is missing, is no module, or was built for another
    // version of the host; and what initApp throws, as a plain KyError or std::bad_alloc. Nothing
    // of the module is left then.
    KyRxModulePtr loadModule(const std::filesystem::path& file);

    // Stops the module and unmaps its file. Answers false, and does nothing, if it is locked or not
    // loaded. What uninitApp throws is passed on, but the module is gone all the same.
    bool unloadModule(const KyString& name);

    // Makes findModule answer `object`, which stays the caller's, until it is withdrawn.
    void publishModule(const KyString& name, KyRxObject* object);
    void withdrawModule(const KyRxObject* object) noexcept;

private:
    friend KY_EXPORT KyRxDynamicLinker* kyrxDynamicLinker();
    class LoadedModule;

    struct Entry {
        KyString name;
        KyRxObject* object;
        std::unique_ptr<LoadedModule> loaded; // Null for a part of the host.
    };

    KyRxDynamicLinker();
    ~KyRxDynamicLinker();

    std::vector<Entry> m_entries;
};

KY_EXPORT KyRxDynamicLinker* kyrxDynamicLinker();
