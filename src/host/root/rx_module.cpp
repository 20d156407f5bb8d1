#include "host/root/rx_module.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>

#include "host/root/rx_class.h"

KY_DEFINE_HOST_CLASS(KyRxModule, KyRxObject, u"KyRxModule", nullptr)

KyString kyrxModuleFileName(void* moduleHandle) {
    const link_map* file = nullptr;
    if (!moduleHandle || dlinfo(moduleHandle, RTLD_DI_LINKMAP, &file) != 0)
        return {};
    std::error_code ignored;
    return std::filesystem::absolute(file->l_name, ignored).lexically_normal().c_str();
}
