/*
 * Serves small blocks from one reserved range of addresses, cut into pages that each hold blocks
 * of a single size class. A thread allocates from its own Pool, first from freed blocks and then
 * from the rest of its newest page, and turns to the shared Arena only when both run out. Freed
 * blocks join the list of the thread that frees them and go back to the arena in batches, where
 * any thread can pick them up. The arena's mutex guards its pages and batches; looking up a
 * block's owner or size takes no lock.
 */
#include "host/alloc/pools.h"

#include <pthread.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>

namespace pools {
namespace {

// Enough for types aligned to 16 as well: their sizes are multiples of 16, so their blocks lie at
// multiples of 16 within an aligned page.
constexpr std::size_t kGrain = 8;
constexpr std::size_t kPageSize = std::size_t{64} << 10;
constexpr std::size_t kArenaSize = std::size_t{64} << 30; // Addresses only, until they are used.
constexpr std::size_t kClassCount = kLargestBlock / kGrain + 1;
constexpr std::uint32_t kBatchLength = 1024;

// Written into the freed block itself, so no block may be smaller than these two pointers.
struct FreeBlock {
    FreeBlock* next;
    FreeBlock* nextBatch; // In the first block of a batch that waits in the arena.
};

// A size class is the block's size in grains.
std::size_t classOf(std::size_t size) {
    // Rounds up: 20 bytes give class 3, blocks of 24. Sizes from 0 to 16 all give class 2, so
    // classes 0 and 1 stay unused.
    return (std::max(size, sizeof(FreeBlock)) + kGrain - 1) / kGrain;
}

// One range of addresses, handed out page by page, and the batches that threads have given back.
class Arena {
public:
    bool contains(const void* block) const {
        // One comparison checks both ends, since an address below the start wraps round to a huge
        // number.
        return reinterpret_cast<std::uintptr_t>(block) - m_start.load(std::memory_order_relaxed) <
               kArenaSize;
    }

    std::size_t classAt(const void* block) const {
        const auto offset =
            reinterpret_cast<std::uintptr_t>(block) - m_start.load(std::memory_order_relaxed);
        // Read without the lock: takePage sets the entry before any block of the page is handed
        // out, and a page never changes its class.
        return m_pageClasses[offset / kPageSize];
    }

    char* takePage(std::size_t sizeClass) {
        const std::lock_guard lock(m_mutex);
        // m_used grows by 64 KiB and m_committed by 2 MiB, so they meet exactly, after every 32
        // pages.
        if (m_used == m_committed && !commitMore())
            return nullptr;
        m_pageClasses[m_used / kPageSize] = static_cast<std::uint8_t>(sizeClass);
        return m_base + std::exchange(m_used, m_used + kPageSize);
    }

    FreeBlock* takeBatch(std::size_t sizeClass) {
        const std::lock_guard lock(m_mutex);
        FreeBlock* batch = m_batches[sizeClass];
        if (batch)
            m_batches[sizeClass] = batch->nextBatch;
        return batch;
    }

    // Batches of a class form a stack linked through their first blocks, so a trade takes the same
    // short time under the lock however long the batch is.
    void giveBatch(std::size_t sizeClass, FreeBlock* batch) {
        const std::lock_guard lock(m_mutex);
        batch->nextBatch = std::exchange(m_batches[sizeClass], batch);
    }

    bool reserve() {
        // Reserves addresses without access; commitMore opens them piece by piece. The extra huge
        // page leaves room to align the start.
        void* range = mmap(nullptr, kArenaSize + kHugePageSize, PROT_NONE,
                           MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (range == MAP_FAILED)
            return false;
        // Adds the distance to the next multiple of 2 MiB: a range at 5 MiB starts at 6.
        m_base = static_cast<char*>(range) +
                 (-reinterpret_cast<std::uintptr_t>(range) & (kHugePageSize - 1));
        madvise(m_base, kArenaSize, MADV_HUGEPAGE); // Page faults cost as much as parsing does.
        m_start.store(reinterpret_cast<std::uintptr_t>(m_base), std::memory_order_relaxed);
        return true;
    }

private:
    // Called with m_mutex held. A failure reaches the caller of allocate as null, and kyrxAlloc
    // then turns to the system.
    bool commitMore() {
        if (m_committed == kArenaSize ||
            mprotect(m_base + m_committed, kHugePageSize, PROT_READ | PROT_WRITE) != 0)
            return false;
        m_committed += kHugePageSize;
        return true;
    }

    // Until the range is reserved, a start at which no block can lie.
    std::atomic<std::uintptr_t> m_start = std::uintptr_t{1} << 63;
    std::mutex m_mutex;
    char* m_base = nullptr;
    std::size_t m_used = 0;
    std::size_t m_committed = 0;
    std::array<FreeBlock*, kClassCount> m_batches{};

    // One byte for each page, 1 MiB in all. The largest class, 64, fits.
    static inline constinit std::array<std::uint8_t, kArenaSize / kPageSize> m_pageClasses{};
};

// Initialized at compile time, so that constructors of other static objects can already allocate.
constinit Arena g_arena;

// What one thread holds of one size class.
struct Pool {
    FreeBlock* freeBlocks = nullptr;
    // Frees less the allocations served from the list, not below zero. A thread that frees and
    // allocates in turn thus keeps its blocks and never reaches a trade.
    std::uint32_t freedSinceTrade = 0;
    char* unused = nullptr; // The rest of the newest page.
    char* pageEnd = nullptr;

    void* take(std::size_t blockSize) {
        if (freeBlocks) {
            freedSinceTrade -= freedSinceTrade > 0;
            return std::exchange(freeBlocks, freeBlocks->next);
        }
        // In a new pool both pointers are null, so the difference is 0 and nothing fits.
        if (static_cast<std::size_t>(pageEnd - unused) >= blockSize)
            return std::exchange(unused, unused + blockSize);
        return nullptr;
    }

    // Called after `take` has failed, so the rest of the old page is too short for a block and may
    // be dropped. Returned batches are preferred to a new page. If there is neither, the next
    // `take` answers null.
    void refill(std::size_t sizeClass) {
        freeBlocks = g_arena.takeBatch(sizeClass);
        if (char* page = freeBlocks ? nullptr : g_arena.takePage(sizeClass)) {
            unused = page;
            pageEnd = page + kPageSize;
        }
    }

    void giveBack(std::size_t sizeClass) {
        // Passes on the whole list, which may be longer than kBatchLength. An empty list must not
        // go, since giveBatch writes into its first block.
        if (freeBlocks)
            g_arena.giveBatch(sizeClass, std::exchange(freeBlocks, nullptr));
        freedSinceTrade = 0;
    }
};

using ThreadPools = std::array<Pool, kClassCount>;

// The initial-exec model reads the pointer at a fixed offset from the thread pointer, without a
// call on this hot path.
[[gnu::tls_model("initial-exec")]] constinit thread_local ThreadPools* t_pools = nullptr;

void endThread(void* threadPools) {
    auto* all = static_cast<ThreadPools*>(threadPools);
    // Must not start at class 0: with a block size of 0 the inner loop would never end.
    for (std::size_t sizeClass = classOf(0); sizeClass < kClassCount; ++sizeClass) {
        Pool& pool = (*all)[sizeClass];
        const std::size_t blockSize = sizeClass * kGrain;
        // Cuts the rest of the page into free blocks, which would otherwise be lost when the
        // thread ends.
        for (; static_cast<std::size_t>(pool.pageEnd - pool.unused) >= blockSize;
             pool.unused += blockSize)
            pool.freeBlocks = new (pool.unused) FreeBlock{pool.freeBlocks, nullptr};
        pool.giveBack(sizeClass);
    }
    // A block freed later in this thread makes startThread set up new pools, and setting the key
    // again lets pthreads call endThread once more.
    t_pools = nullptr;
    delete all;
}

// A key, not a thread_local object, since blocks are still freed after those are destroyed.
[[gnu::noinline]] bool startThread() {
    static pthread_key_t key;
    // Runs once for the process, while other threads wait. If either step fails, no thread ever
    // gets pools.
    static const bool usable = pthread_key_create(&key, endThread) == 0 && g_arena.reserve();
    if (usable) {
        t_pools = new (std::nothrow) ThreadPools;
        pthread_setspecific(key, t_pools);
    }
    return t_pools != nullptr;
}

[[gnu::noinline]] void* refillAndTake(std::size_t sizeClass) {
    if (!t_pools && !startThread())
        return nullptr;
    Pool& pool = (*t_pools)[sizeClass];
    pool.refill(sizeClass);
    return pool.take(sizeClass * kGrain);
}

} // namespace

void* allocate(std::size_t size) noexcept {
    // Not checked against kLargestBlock: a larger size would index past the end of the pools.
    const std::size_t sizeClass = classOf(size);
    void* block = t_pools ? (*t_pools)[sizeClass].take(sizeClass * kGrain) : nullptr;
    return block ? block : refillAndTake(sizeClass);
}

bool owns(const void* block) noexcept {
    return g_arena.contains(block);
}

std::size_t sizeOf(const void* block) noexcept {
    return g_arena.classAt(block) * kGrain;
}

void deallocate(void* block) noexcept {
    const std::size_t sizeClass = g_arena.classAt(block);
    // Without pools for this thread, the block goes to the arena as a batch of one.
    if (!t_pools && !startThread())
        return g_arena.giveBatch(sizeClass, new (block) FreeBlock{});

    Pool& pool = (*t_pools)[sizeClass];
    // Overwrites the first 16 bytes of the block. It may have come from another thread, and now
    // belongs to this one's list.
    pool.freeBlocks = new (block) FreeBlock{pool.freeBlocks, nullptr};
    // Or a thread that frees what others allocate would hoard it.
    if (++pool.freedSinceTrade == kBatchLength)
        pool.giveBack(sizeClass);
}

} // namespace pools
