// Completes a run-time class with an atomic reference count. An object starts with one reference,
// and the release of the last destroys it.

#pragma once

#include <memory>
#include <tuple>
#include <utility>

#include "host/root/ref_count.h"
#include "host/root/rx_object.h"

template <class T, class Interface = T>
class KyRxObjectImpl final : public T {
public:
    // Without memory, calls the new-handler and tries again, or throws std::bad_alloc.
    template <class... Arguments>
    static KySmartPtr<Interface> createObject(Arguments&&... arguments) {
        return KySmartPtr<Interface>::adopt(
            new KyRxObjectImpl(std::forward<Arguments>(arguments)...));
    }

    // Without memory, calls the new-handler once and answers null, or throws std::bad_alloc.
    static KySmartPtr<Interface> tryCreateObject() {
        std::unique_ptr<void, KyFree> block(kyrxTryNew(sizeof(KyRxObjectImpl)));
        if (!block)
            return nullptr;
        auto* object = new (block.get()) KyRxObjectImpl;
        std::ignore = block.release();
        return KySmartPtr<Interface>::adopt(object);
    }

    void addRef() const noexcept override { m_references.add(); }
    void release() const noexcept override {
        if (m_references.drop())
            delete this;
    }
    std::int32_t numRefs() const noexcept override { return m_references.value(); }

private:
    template <class... Arguments>
    explicit KyRxObjectImpl(Arguments&&... arguments) : T(std::forward<Arguments>(arguments)...) {}

    mutable KyRefCount m_references;
};
