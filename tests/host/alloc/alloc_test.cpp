/*
 * Exercises the allocator through blocks filled with a mark, so that overlapping or damaged memory
 * is noticed when the mark is checked before freeing. The tests cover alignment, reallocation
 * including its failure, blocks passed between threads, reuse of memory freed by another thread,
 * and the part that the new-handler plays when memory runs out.
 */
#include "host/alloc/alloc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include "support/failing_allocations.h"

namespace {

// Filled with one byte, so that a block that is handed out twice or written over shows it.
struct Block {
    static Block make(std::size_t size, unsigned char mark) {
        auto* start = static_cast<unsigned char*>(kyrxAlloc(size));
        std::memset(start, mark, size);
        return {start, size, mark};
    }

    bool isIntact() const {
        return std::all_of(start, start + size, [&](unsigned char byte) { return byte == mark; });
    }

    unsigned char* start;
    std::size_t size;
    unsigned char mark;
};

TEST(Alloc, BlocksOfEverySizeAreAlignedAndApart) {
    std::vector<Block> blocks;
    for (std::size_t size = 0; size <= 600; ++size) {
        // Nothing is freed until all 90,150 blocks exist. Marks repeat after 256 blocks, so the
        // 150 blocks of one size all differ.
        for (int i = 0; i < 150; ++i) // More than a page of the larger ones.
            blocks.push_back(Block::make(size, static_cast<unsigned char>(blocks.size())));
    }
    for (const Block& block : blocks) {
        // A size of 48 calls for an alignment of 16, and a size of 40 for 8.
        const std::size_t alignment = block.size % 16 == 0 ? 16 : 8;
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block.start) % alignment, 0U) << block.size;
        ASSERT_TRUE(block.isIntact()) << block.size;
        kyrxFree(block.start);
    }
}

TEST(Alloc, ReallocKeepsTheContentsAndAFailedOneKeepsTheBlock) {
    failEachAllocation([](AllocationWatch& watch) {
        Block block = Block::make(10, 1);
        for (const std::size_t size : {100, 5000, 9000, 40, 3}) {
            // Stays null if the request fails. The old block then remains in place and is checked
            // with its old size and mark.
            void* moved = nullptr;
            watch.survives([&] { moved = kyrxRealloc(block.start, size); });
            // Growing from 10 to 100 bytes preserves 10, so just those are checked before the
            // whole block is filled with the next mark.
            if (moved)
                block = {static_cast<unsigned char*>(moved), std::min(block.size, size),
                         block.mark};
            EXPECT_TRUE(block.isIntact()) << size;
            if (moved) {
                block.size = size;
                std::memset(block.start, ++block.mark, size);
            }
        }
        kyrxFree(block.start);
        kyrxFree(kyrxRealloc(nullptr, 8));
        kyrxFree(nullptr);
    });
}

TEST(Alloc, ThreadsFreeEachOthersBlocks) {
    std::mutex mutex;
    std::vector<Block> handedOver;
    const auto work = [&](unsigned seed) {
        std::mt19937 random(seed);
        for (int round = 0; round < 10; ++round) {
            std::vector<Block> blocks;
            // Gives sizes of 16, 40 or 64 bytes.
            for (int i = 0; i < 5000; ++i)
                blocks.push_back(Block::make(16 + random() % 3 * 24, random() % 256));
            {
                // The lock covers the swap alone. Afterwards the thread holds the batch that was
                // last left there, usually another thread's, and can check and free it unlocked.
                const std::lock_guard lock(mutex);
                handedOver.swap(blocks);
            }
            for (const Block& block : blocks) {
                ASSERT_TRUE(block.isIntact());
                kyrxFree(block.start);
            }
        }
    };
    // The later generations take over what the ended threads have left.
    for (unsigned generation = 0; generation < 3; ++generation) {
        // The threads are joined when the vector goes out of scope, so one generation has ended
        // before the next begins.
        std::vector<std::jthread> threads;
        for (unsigned i = 0; i < 4; ++i)
            threads.emplace_back(work, generation * 4 + i);
    }
    for (const Block& block : handedOver) {
        ASSERT_TRUE(block.isIntact());
        kyrxFree(block.start);
    }
}

TEST(Alloc, WhatOtherThreadsFreeIsUsedAgain) {
#ifdef BRISANE_SANITIZED
    GTEST_SKIP() << "The pools are off under the sanitizers.";
#endif
    constexpr std::size_t kBlocks = 3000;
    std::set<void*> seen;
    for (int round = 0; round < 50; ++round) {
        std::vector<void*> blocks(kBlocks);
        // The allocating thread ends before this one frees its blocks.
        std::jthread([&] { std::ranges::generate(blocks, [] { return kyrxAlloc(328); }); }).join();
        seen.insert(blocks.begin(), blocks.end());
        std::ranges::for_each(blocks, kyrxFree);
    }
    // The rounds allocate 150,000 blocks in all. Staying below 9,000 distinct addresses is
    // possible only if freed blocks come back into use.
    EXPECT_LT(seen.size(), 3 * kBlocks);
}

TEST(Alloc, NewAsksTheHandlerOrThrows) {
    struct Object : KyAllocated {};
    {
        AllocationWatch watch(0);
        EXPECT_FALSE(watch.survives([] { delete new Object; }));
    }

    // Static, because a handler is a plain function pointer and its lambda cannot capture
    // anything.
    static int calls = 0;
    const std::new_handler former = std::set_new_handler([] { ++calls; });
    {
        AllocationWatch watch(0);
        EXPECT_TRUE(watch.survives([] { delete new Object; }));
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(watch.liveBlocks(), 0);
    }
    {
        AllocationWatch watch(0);
        watch.survives([] { EXPECT_EQ(kyrxTryNew(8), nullptr); });
        // kyrxTryNew() asks the handler too, but reports the failure as null instead of throwing.
        EXPECT_EQ(calls, 2);
    }
    std::set_new_handler(former);

    // With a 64-bit size, the byte count would wrap around to 8, so the element count has to be
    // checked before it is multiplied.
    EXPECT_THROW((void)KyStdAllocator<double>().allocate(SIZE_MAX / 8 + 2), std::bad_alloc);
}

} // namespace
