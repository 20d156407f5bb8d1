#include "host/sdai/dictionary/schema_module.h"

#include <mutex>
#include <vector>

namespace {

struct Registration {
    KyExpSchemaModule* module;
    KyAnsiString name;
    KyAnsiString fileSchemaName;
};

// Never destroyed: a module may be unloaded while the process exits.
std::vector<Registration>& registrations() {
    static auto* const all = new std::vector<Registration>;
    return *all;
}

} // namespace

KyExpSchemaModule::~KyExpSchemaModule() {
    std::erase_if(registrations(), [&](const Registration& entry) { return entry.module == this; });
}

namespace KyDAI {

void registerSchemaModule(KyExpSchemaModule& module, const KyAnsiString& name,
                          const KyAnsiString& fileSchemaName) {
    std::erase_if(registrations(),
                  [&](const Registration& entry) { return SameName()(entry.name, name); });
    registrations().push_back({&module, name, fileSchemaName});
}

std::optional<BoundSchema> findSchema(std::string_view name) {
    // A module binds its schema on the first request, and takes no lock for it.
    static std::mutex binding;
    const std::lock_guard lock(binding);

    for (const Registration& entry : registrations()) {
        if (SameName()(entry.name, name)) {
            BoundSchema found{entry.module, nullptr, entry.fileSchemaName};
            found.schema.assignQueried(entry.module->getSchemaDef().get());
            return found;
        }
    }
    return std::nullopt;
}

} // namespace KyDAI
