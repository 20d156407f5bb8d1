// The atomic count of an object's or a buffer's owners.

#pragma once

#include <atomic>
#include <cstdint>

class KyRefCount {
public:
    constexpr explicit KyRefCount(std::int32_t owners = 1) noexcept : m_owners(owners) {}

    std::int32_t value() const noexcept { return m_owners.load(std::memory_order_acquire); }

    void add() noexcept { m_owners.fetch_add(1, std::memory_order_relaxed); }

    // True if the caller was the last owner. A sole owner races with nobody, and most are sole
    // owners, so they are spared the locked instruction.
    bool drop() noexcept {
        return value() == 1 || m_owners.fetch_sub(1, std::memory_order_acq_rel) == 1;
    }

private:
    std::atomic<std::int32_t> m_owners;
};
