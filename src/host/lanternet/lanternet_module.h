// The host's run-time property module. Nothing of it is called: a schema module publishes
// properties only if the dynamic linker knows it.

#pragma once

#include "host/root/rx_module.h"

class KY_EXPORT LanternetModule : public KyRxModule {
public:
    static constexpr const char* kName = "Lanternet";

    // It is a part of the host, and is never deleted.
    static LanternetModule& instance();

    // These publish it under kName, and withdraw it.
    void initApp() override;
    void uninitApp() override;
};
