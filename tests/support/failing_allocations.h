// Counting and failing the allocations that go through kyrxAlloc.
//
//     failEachAllocation([](AllocationWatch& watch) {
//         KyArray<int> array{1, 2};
//         if (!watch.survives([&] { array.push_back(3); }))
//             EXPECT_THAT(array, ElementsAre(1, 2));
//     });

#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <exception>
#include <limits>

#include "host/alloc/alloc.h"

// Sees the allocations of all threads for as long as it lives. There is one at a time.
class AllocationWatch final : private KyAllocationMonitor {
public:
    static constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();

    // `doomed` is the number, from 0, of the allocation that fails. Only those made inside
    // survives() are numbered.
    explicit AllocationWatch(std::size_t doomed = kNever) : m_doomed(doomed) {
        kyrxSetAllocationMonitor(this);
    }
    ~AllocationWatch() { kyrxSetAllocationMonitor(nullptr); }

    // The blocks handed out so far, and those less the blocks freed.
    std::ptrdiff_t allocations() const { return m_allocations; }
    std::ptrdiff_t liveBlocks() const { return m_allocations - m_frees; }

    bool hasFailed() const { return m_failed; }

    // Runs `action`; false if it threw after the doomed allocation. Other exceptions pass.
    template <class Action>
    bool survives(Action&& action) {
        const bool failedEarlier = m_failed;
        m_armed = true;
        try {
            action();
        } catch (const std::exception&) {
            m_armed = false;
            if (failedEarlier || !m_failed)
                throw;
            return false;
        }
        m_armed = false;
        return true;
    }

private:
    bool allows(std::size_t) noexcept override {
        if (m_armed && m_numbered++ == m_doomed) {
            m_failed = true;
            return false;
        }
        ++m_allocations;
        return true;
    }
    void freed() noexcept override { ++m_frees; }

    const std::size_t m_doomed;
    std::atomic<bool> m_armed = false;
    std::atomic<bool> m_failed = false;
    std::atomic<std::size_t> m_numbered = 0;
    std::atomic<std::ptrdiff_t> m_allocations = 0;
    std::atomic<std::ptrdiff_t> m_frees = 0;
};

// Calls `trial(watch)` with allocation 0, `stride`, 2 * `stride`, ... doomed, until one is not
// reached, and expects each call to free all that it has allocated. Answers how many failed.
//
// A first call fails nothing and may keep blocks, so that what is made once for the whole process
// does not count as a leak.
template <class Trial>
std::size_t failEachAllocation(Trial&& trial, std::size_t stride = 1) {
    {
        AllocationWatch watch;
        trial(watch);
    }
    for (std::size_t failures = 0;; ++failures) {
        SCOPED_TRACE(testing::Message() << "failing allocation " << failures * stride);
        AllocationWatch watch(failures * stride);
        trial(watch);
        EXPECT_EQ(watch.liveBlocks(), 0);
        if (!watch.hasFailed())
            return failures;
    }
}
