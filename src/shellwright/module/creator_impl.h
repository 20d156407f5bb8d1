/*
 * Declares the creator that the module registers, apart from the interface that clients include.
 */
#pragma once

#include "shellwright/module/creator.h"

namespace KyIfc {

class KyShellwrightCreatorImpl : public KyShellwrightCreator {
public:
    KY_MODULE_CLASS(KyShellwrightCreatorImpl);

    KyResult initBrepBuilder(KyBrepBuilder& builder, BrepType type) override;
};

} // namespace KyIfc
