// Umbrane's module object, which a schema module finds through the dynamic linker when it starts.
// Like every module, it is started and stopped on one thread.

#pragma once

#include <mutex>

#include "host/sdai/dictionary/schema_module.h"
#include "host/sdai/model/repository.h"

namespace KyIfc {

class KY_EXPORT UmbraneModule : public KyRxModule {
public:
    KY_RX_CLASS(UmbraneModule);

    static constexpr const char* kName = "Umbrane.dll";

    // It is a part of the host, and is never deleted.
    static UmbraneModule& instance();

    // These publish it under kName, and withdraw it.
    void initApp() override;
    void uninitApp() override;

    // Whether schema modules that start from now on may publish run-time properties.
    bool allowsProperties() const noexcept { return m_allowsProperties; }
    void setAllowsProperties(bool allows) noexcept { m_allowsProperties = allows; }

    // Until the module object is deleted, the data-access layer then finds its schema under its own
    // name, under the published one, and as IFC4. New files name it IFC4 only if asked for as that.
    void adoptSchemaModule(KyExpSchemaModule& module);

    // Holds a reference until uninitApp. Any thread may call it.
    void keepUntilShutdown(KyDAI::RepositoryPtr repository);

private:
    bool m_allowsProperties = true;
    std::mutex m_keeping;
    KyVector<KyDAI::RepositoryPtr> m_kept;
};

} // namespace KyIfc
