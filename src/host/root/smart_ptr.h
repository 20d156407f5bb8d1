// One reference to a run-time object, or none. A function that returns one hands exactly one
// reference to its caller. Different pointers to one object may be used on different threads.

#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "host/alloc/export.h"

class KyRxClass;
class KyRxObject;

// object.queryX(expected), but throws KyError_NotThatKindOfClass where that would answer null.
KY_EXPORT KyRxObject* kyrxQueryOrThrow(const KyRxObject& object, const KyRxClass* expected);

template <class T>
class KY_EXPORT KySmartPtr {
public:
    constexpr KySmartPtr() noexcept = default;
    constexpr KySmartPtr(std::nullptr_t) noexcept {}

    // Adds a reference.
    KySmartPtr(T* object) noexcept : m_object(object) {
        if (m_object)
            m_object->addRef();
    }

    // Takes over a reference that the caller holds.
    static KySmartPtr adopt(T* object) noexcept {
        KySmartPtr pointer;
        pointer.m_object = object;
        return pointer;
    }

    KySmartPtr(const KySmartPtr& other) noexcept : KySmartPtr(other.m_object) {}
    KySmartPtr(KySmartPtr&& other) noexcept : m_object(other.detach()) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> KySmartPtr(KySmartPtr<Derived> other)
    noexcept : m_object(other.detach()) {}

    KySmartPtr& operator=(KySmartPtr other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }

    ~KySmartPtr() { release(); }

    // Drops the reference, if there is one.
    void release() noexcept {
        if (T* object = detach())
            object->release();
    }

    // Hands the reference to the caller.
    [[nodiscard]] T* detach() noexcept { return std::exchange(m_object, nullptr); }

    // Points at `object` as a T; null changes nothing. Throws KyError_NotThatKindOfClass.
    void assignQueried(const KyRxObject* object) {
        if (object)
            *this = adopt(static_cast<T*>(kyrxQueryOrThrow(*object, T::desc())));
    }

    T* get() const noexcept { return m_object; }
    T* operator->() const noexcept { return m_object; }
    T& operator*() const noexcept { return *m_object; }
    explicit operator bool() const noexcept { return m_object != nullptr; }

    bool operator==(const KySmartPtr&) const = default;

private:
    T* m_object = nullptr;
};

using KyRxObjectPtr = KySmartPtr<KyRxObject>;
