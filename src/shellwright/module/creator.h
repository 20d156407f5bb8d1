// The service through which a client that does not link Shellwright gets one of its builders:
//
//     KyBrepBuilder builder;
//     KyIfc::KyShellwrightCreator::find()->initBrepBuilder(builder, BrepType::Solid);
//
// The service dictionary owns the creator while the module runs. Drop the creator and its builders
// before the module is unloaded. Any thread may use it.

#pragma once

#include "host/brepbuilder/builder.h"
#include "host/root/rx_dictionary.h"

namespace KyIfc {

class KY_EXPORT KyShellwrightCreator : public KyRxObject {
public:
    static constexpr const char16_t* kServiceKey = u"KyShellwrightCreator";

    // Null unless the module is running.
    static KySmartPtr<KyShellwrightCreator> find() {
        return dynamic_cast<KyShellwrightCreator*>(
            kyrxServiceDictionary()->getAt(kServiceKey).get());
    }

    // Puts a new builder, which has no model yet, into `builder` and answers Ok. Without memory it
    // throws std::bad_alloc, and `builder` is as it was.
    virtual KyResult initBrepBuilder(KyBrepBuilder& builder, BrepType type) = 0;
};

} // namespace KyIfc
