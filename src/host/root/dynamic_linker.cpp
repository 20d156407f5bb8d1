#include "host/root/dynamic_linker.h"

#include <dlfcn.h>

#include <algorithm>
#include <string>

#include "host/root/class_registry.h"
#include "host/root/errors.h"

namespace {

[[noreturn]] void refuse(const std::filesystem::path& file, const std::string& reason) {
    throw KyError(KyResult::ModuleError, file.string() + ": " + reason);
}

std::string versionText(int major, int minor) {
    return std::to_string(major) + '.' + std::to_string(minor);
}

// An exception that a module has thrown needs the module's code to be destroyed. So it is replaced
// with a copy of our own making before the module is unmapped.
[[noreturn]] void rethrowAsHostError() {
    try {
        throw;
    } catch (const KyError& error) {
        throw KyError(error);
    } catch (const std::bad_alloc&) {
        throw std::bad_alloc();
    } catch (const std::exception& error) {
        throw KyError(KyResult::ModuleError, error.what());
    } catch (...) {
        throw KyError(KyResult::ModuleError);
    }
}

struct CloseFile {
    void operator()(void* handle) const noexcept { dlclose(handle); }
};

struct DeleteModule {
    void operator()(KyRxModule* module) const noexcept {
        // A start or a stop that failed half way leaves classes whose code is about to go.
        kyrxUnregisterClassesOf(module);
        module->deleteModule();
    }
};

class RegistrantScope {
public:
    explicit RegistrantScope(const KyRxModule* module) : m_former(kyrxSetRegistrant(module)) {}
    ~RegistrantScope() { kyrxSetRegistrant(m_former); }

private:
    const KyRxObject* m_former;
};

} // namespace

// A mapped file and its module object.
class KyRxDynamicLinker::LoadedModule {
public:
    explicit LoadedModule(const std::filesystem::path& file) {
        if (std::error_code ignored; !std::filesystem::exists(file, ignored))
            refuse(file, "there is no such module file");
        m_file.reset(dlopen(std::filesystem::absolute(file).c_str(), RTLD_LAZY | RTLD_LOCAL));
        if (!m_file)
            refuse(file, std::string("not a module: ") + dlerror());

        auto* getVersion = entryPoint<void(int*, int*, int*, int*)>(file, "kyrxGetAPIVersion");
        auto* create = entryPoint<KyRxModule*(void**)>(file, "kyrxCreateModuleObject");

        int major = 0, minor = 0, build = 0, patch = 0;
        getVersion(&major, &minor, &build, &patch);
        if (major != kKyApiMajorVersion || minor != kKyApiMinorVersion)
            refuse(file, "built for API version " + versionText(major, minor) +
                             ", but this host has " +
                             versionText(kKyApiMajorVersion, kKyApiMinorVersion));

        void* handle = m_file.get();
        try {
            m_module.reset(create(&handle));
        } catch (...) {
            rethrowAsHostError();
        }
        if (!m_module)
            refuse(file, "it made no module object");
    }

    KyRxModule* module() const { return m_module.get(); }

private:
    template <class Function>
    Function* entryPoint(const std::filesystem::path& file, const char* name) const {
        void* address = dlsym(m_file.get(), name);
        if (!address)
            refuse(file, std::string("not a module: it has no ") + name);
        return reinterpret_cast<Function*>(address);
    }

    std::unique_ptr<void, CloseFile> m_file;
    std::unique_ptr<KyRxModule, DeleteModule> m_module;
};

KyRxDynamicLinker::KyRxDynamicLinker() = default;
KyRxDynamicLinker::~KyRxDynamicLinker() = default;

KyRxObjectPtr KyRxDynamicLinker::findModule(const KyString& name) const {
    const auto entry = std::ranges::find(m_entries, name, &Entry::name);
    return entry == m_entries.end() ? nullptr : entry->object;
}

KyRxModulePtr KyRxDynamicLinker::loadModule(const std::filesystem::path& file) {
    KyString name = file.filename().c_str();
    if (KyRxModulePtr known = KyRxModule::cast(findModule(name).get()))
        return known;

    auto loaded = std::make_unique<LoadedModule>(file);
    KyRxModule* module = loaded->module();
    try {
        const RegistrantScope scope(module);
        module->initApp();
    } catch (...) {
        rethrowAsHostError();
    }
    m_entries.push_back({std::move(name), module, std::move(loaded)});
    return module;
}

bool KyRxDynamicLinker::unloadModule(const KyString& name) {
    const auto entry = std::ranges::find(m_entries, name, &Entry::name);
    if (entry == m_entries.end() || !entry->loaded || entry->object->numRefs() > 0)
        return false;

    const std::unique_ptr<LoadedModule> loaded = std::move(entry->loaded);
    m_entries.erase(entry);
    try {
        loaded->module()->uninitApp();
    } catch (...) {
        rethrowAsHostError();
    }
    return true;
}

void KyRxDynamicLinker::publishModule(const KyString& name, KyRxObject* object) {
    m_entries.push_back({name, object, nullptr});
}

void KyRxDynamicLinker::withdrawModule(const KyRxObject* object) noexcept {
    std::erase_if(m_entries,
                  [&](const Entry& entry) { return !entry.loaded && entry.object == object; });
}

KyRxDynamicLinker* kyrxDynamicLinker() {
    // Never destroyed: a module that is still locked at exit must stay mapped.
    static auto* const linker = new KyRxDynamicLinker;
    return linker;
}
