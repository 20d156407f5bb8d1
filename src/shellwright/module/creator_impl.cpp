/*
 * Gives the caller's `builder` a new KyShellwright with a null model, which leaves it to `finish`
 * to make one.
 */
#include "shellwright/module/creator_impl.h"

#include "host/root/class_registry.h"
#include "shellwright/builder/shellwright.h"

namespace KyIfc {

KY_DEFINE_MODULE_CLASS(KyShellwrightCreatorImpl, KyRxObject, u"KyShellwrightCreatorImpl")

KyResult KyShellwrightCreatorImpl::initBrepBuilder(KyBrepBuilder& builder, BrepType type) {
    builder.set(new KyShellwright(type, nullptr));
    return KyResult::Ok;
}

} // namespace KyIfc
