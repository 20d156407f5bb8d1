// Shared ownership of an object that has no count of its own. The count is a plain integer, so
// all copies stay on one thread.

#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "host/alloc/alloc.h"

template <class T>
class KySharedPtr {
public:
    KySharedPtr() = default;

    // Takes over `object`, which came from `new`; also if it throws std::bad_alloc.
    explicit KySharedPtr(T* object) {
        std::unique_ptr<T> owned(object);
        if (owned)
            m_owners = new (kyrxNew(sizeof(std::int32_t))) std::int32_t(1);
        m_object = owned.release();
    }

    KySharedPtr(const KySharedPtr& other) noexcept
        : m_object(other.m_object), m_owners(other.m_owners) {
        if (m_owners)
            ++*m_owners;
    }
    KySharedPtr(KySharedPtr&& other) noexcept { swap(other); }
    KySharedPtr& operator=(KySharedPtr other) noexcept {
        swap(other);
        return *this;
    }
    ~KySharedPtr() {
        if (m_owners && --*m_owners == 0)
            destroy();
    }

    T* get() const noexcept { return m_object; }
    T* operator->() const noexcept { return m_object; }
    T& operator*() const noexcept { return *m_object; }
    explicit operator bool() const noexcept { return m_object != nullptr; }

private:
    void swap(KySharedPtr& other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_owners, other.m_owners);
    }
    void destroy() noexcept {
        delete m_object;
        kyrxFree(m_owners);
    }

    T* m_object = nullptr;
    std::int32_t* m_owners = nullptr;
};
