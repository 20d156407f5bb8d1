// The handle through which a client holds whichever builder a service has made for it.
//
// It owns that builder, and must let go of it before the builder's module is unloaded. It belongs
// to one thread at a time.

#pragma once

#include <memory>

#include "host/brepbuilder/builder_interface.h"

class KyBrepBuilder {
public:
    // Takes `builder` over, and deletes the one held before. It may be null.
    void set(KyIBrepBuilder* builder) noexcept { m_builder.reset(builder); }

    // Throw KyError (InvalidInput) while the handle is empty.
    KyIBrepBuilder* operator->() const { return &**this; }
    KyIBrepBuilder& operator*() const {
        if (!m_builder)
            throw KyError(KyResult::InvalidInput);
        return *m_builder;
    }

private:
    std::unique_ptr<KyIBrepBuilder> m_builder;
};
