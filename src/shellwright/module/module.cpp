// The module object and the two entry points of Shellwright.hxm.

#include "host/root/rx_class.h"
#include "host/root/rx_module.h"
#include "shellwright/module/creator_impl.h"

namespace KyIfc {

class KyShellwrightModule : public KyRxModule {
public:
    void initApp() override {
        // The class is registered before an instance of it is made and entered as the service.
        KyShellwrightCreatorImpl::rxInit();
        kyrxServiceDictionary()->putAt(KyShellwrightCreator::kServiceKey,
                                       kyrxCreate<KyShellwrightCreatorImpl>());
    }

    void uninitApp() override {
        // Undoes `initApp` in reverse: the service leaves the dictionary first, so `find` answers
        // null before its class is withdrawn.
        kyrxServiceDictionary()->remove(KyShellwrightCreator::kServiceKey);
        KyShellwrightCreatorImpl::rxUninit();
    }
};

} // namespace KyIfc

KY_DEFINE_MODULE(KyIfc::KyShellwrightModule)
