#include "host/lanternet/lanternet_module.h"

#include "host/root/dynamic_linker.h"

LanternetModule& LanternetModule::instance() {
    void* noFile = nullptr;
    return *KyRxWin32Module<LanternetModule>::createModule(noFile);
}

void LanternetModule::initApp() {
    kyrxDynamicLinker()->publishModule(kName, this);
}

void LanternetModule::uninitApp() {
    kyrxDynamicLinker()->withdrawModule(this);
}
