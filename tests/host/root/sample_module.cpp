// A module that registers one class and publishes one service. It fails at whichever step the
// service dictionary has a key for: "fail to construct", "fail to start" or "fail to stop".

#include <stdexcept>

#include "host/root/class_registry.h"
#include "host/root/errors.h"
#include "host/root/rx_dictionary.h"
#include "host/root/rx_module.h"

namespace {

// Its destructor and its type information go when the module is unmapped.
struct SampleError : std::runtime_error {
    using runtime_error::runtime_error;
};

void failIfAsked(const char* key) {
    if (kyrxServiceDictionary()->getAt(key))
        throw SampleError(key);
}

} // namespace

class SampleService : public KyRxObject {
public:
    KY_MODULE_CLASS(SampleService);
};

KY_DEFINE_MODULE_CLASS(SampleService, KyRxObject, u"SampleService")

class SampleModule : public KyRxModule {
public:
    SampleModule() { failIfAsked("fail to construct"); }

    void initApp() override {
        static bool hasRun = false;
        if (std::exchange(hasRun, true))
            throw SampleError("the statics of an earlier load are still here");

        SampleService::rxInit();
        failIfAsked("fail to start");
        kyrxServiceDictionary()->putAt("sample", SampleService::desc()->create());
    }

    void uninitApp() override {
        kyrxServiceDictionary()->remove("sample");
        failIfAsked("fail to stop");
        SampleService::rxUninit();
    }
};

#ifdef SAMPLE_IS_OUTDATED
#define kKyApiMajorVersion 0
#endif

KY_DEFINE_MODULE(SampleModule)
