// The host's allocator. All heap memory of the modules comes from here, through KyAllocated or
// KyStdAllocator: a module that replaced the global operator new would take over its host's.
//
// Any thread may allocate, and may free what another has allocated.

#pragma once

#include <cstddef>
#include <limits>
#include <new>
#include <vector>

#include "host/alloc/export.h"

// A block fit for any object of `size` bytes that is not over-aligned, or null if there is none.
KY_EXPORT void* kyrxAlloc(std::size_t size) noexcept;

// A block of `size` bytes that starts with the contents of `block`, which may be null. On failure
// the answer is null and `block` is as it was.
KY_EXPORT void* kyrxRealloc(void* block, std::size_t size) noexcept;

// Null is ignored.
KY_EXPORT void kyrxFree(void* block) noexcept;

// kyrxAlloc as operator new uses it: while there is no memory, calls the new-handler and tries
// again. Throws std::bad_alloc if no handler is installed.
KY_EXPORT void* kyrxNew(std::size_t size);

// Like kyrxNew, but gives up after one call of the new-handler and answers null.
KY_EXPORT void* kyrxTryNew(std::size_t size);

// The deleter for a std::unique_ptr to a raw block.
struct KyFree {
    void operator()(void* block) const noexcept { kyrxFree(block); }
};

// Sees every allocation of the process, and may make it fail.
class KyAllocationMonitor {
public:
    // Asked before a block is handed out; false makes the allocation answer null.
    virtual bool allows(std::size_t size) noexcept = 0;
    virtual void freed() noexcept = 0;

protected:
    ~KyAllocationMonitor() = default;
};

// The monitor stays the caller's. Null removes it.
KY_EXPORT void kyrxSetAllocationMonitor(KyAllocationMonitor* monitor) noexcept;

// The base that gives a class `new` and `delete` through the host's allocator.
class KY_EXPORT KyAllocated {
public:
    static void* operator new(std::size_t size) { return kyrxNew(size); }
    static void operator delete(void* block) noexcept { kyrxFree(block); }

    static void* operator new[](std::size_t size) { return kyrxNew(size); }
    static void operator delete[](void* block) noexcept { kyrxFree(block); }

    static void* operator new(std::size_t, void* place) noexcept { return place; }
    static void operator delete(void*, void*) noexcept {}
};

// The same for standard containers.
template <class T>
struct KyStdAllocator {
    using value_type = T;

    KyStdAllocator() = default;
    template <class Other>
    constexpr KyStdAllocator(const KyStdAllocator<Other>&) noexcept {}

    T* allocate(std::size_t count) {
        if (count > std::numeric_limits<std::size_t>::max() / sizeof(T))
            throw std::bad_alloc();
        return static_cast<T*>(kyrxNew(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t) noexcept { kyrxFree(block); }

    bool operator==(const KyStdAllocator&) const = default;
};

template <class T>
using KyVector = std::vector<T, KyStdAllocator<T>>;
