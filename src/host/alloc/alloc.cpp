/*
 * Hands out memory from two sources, the pools for small blocks and the system for large ones or
 * when the pools have no room. Requests pass through kyrxAlloc, where the monitor can refuse them;
 * kyrxTryNew and kyrxNew add the new-handler on top. Nothing records a block's source: kyrxFree
 * and kyrxRealloc ask pools::owns, which tells by the address.
 */
#include "host/alloc/alloc.h"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

#include "host/alloc/pools.h"

namespace {

// The sanitizers see only what malloc hands out.
#ifdef BRISANE_SANITIZED
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

constinit std::atomic<KyAllocationMonitor*> g_monitor = nullptr;

// Page faults on a large block cost as much as filling it does, unless the pages are huge.
void* allocateFromSystem(std::size_t size) {
    // malloc may answer null for zero bytes, which callers would take for failure.
    if (size < pools::kHugePageSize)
        return std::malloc(std::max<std::size_t>(size, 1));

    void* block = nullptr;
    if (posix_memalign(&block, pools::kHugePageSize, size) != 0)
        return nullptr;
    // Advises whole huge pages only: of 5 MiB, the first 4. It is a hint, so its result does not
    // matter.
    madvise(block, size - size % pools::kHugePageSize, MADV_HUGEPAGE);
    return block;
}

} // namespace

void* kyrxAlloc(std::size_t size) noexcept {
    // A refusal looks like a lack of memory, so under kyrxNew it leads to the new-handler.
    if (auto* monitor = g_monitor.load(std::memory_order_acquire);
        monitor && !monitor->allows(size))
        return nullptr;
    void* block = kPooled && size <= pools::kLargestBlock ? pools::allocate(size) : nullptr;
    return block ? block : allocateFromSystem(size);
}

void* kyrxRealloc(void* block, std::size_t size) noexcept {
    // Always moves, even when shrinking, so a failure leaves the old block untouched.
    void* moved = kyrxAlloc(size);
    if (moved && block) {
        // The room in the block, which may exceed what was asked for: 20 bytes from the pools hold
        // 24. Growing to 100 copies 24, shrinking to 10 copies 10.
        const std::size_t held =
            pools::owns(block) ? pools::sizeOf(block) : malloc_usable_size(block);
        std::memcpy(moved, block, std::min(held, size));
        kyrxFree(block);
    }
    return moved;
}

void kyrxFree(void* block) noexcept {
    if (!block)
        return;
    if (auto* monitor = g_monitor.load(std::memory_order_acquire))
        monitor->freed();
    if (pools::owns(block))
        pools::deallocate(block);
    else
        std::free(block);
}

void* kyrxTryNew(std::size_t size) {
    if (void* block = kyrxAlloc(size))
        return block;
    const std::new_handler handler = std::get_new_handler();
    if (!handler)
        throw std::bad_alloc();
    // The handler may throw, and that passes through to the caller.
    handler();
    return nullptr;
}

// Ends only with a block or with an exception out of kyrxTryNew.
void* kyrxNew(std::size_t size) {
    for (;;) {
        if (void* block = kyrxTryNew(size))
            return block;
    }
}

void kyrxSetAllocationMonitor(KyAllocationMonitor* monitor) noexcept {
    g_monitor.store(monitor, std::memory_order_release);
}
