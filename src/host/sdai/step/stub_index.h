// Finds the stub of an instance number while a file is loaded. Its size depends on how many numbers
// there are, not on which.

#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>

#include "host/alloc/alloc.h"
#include "host/sdai/model/stub.h"

namespace KyDAI {

// An open-addressing table in which neighbouring numbers get neighbouring slots, since a file
// mostly refers to what is near: runs of numbers are scattered, and move together when they
// collide. The scattering is seeded by chance, so no file can be made to collide.
class StubIndex {
public:
    StubIndex() : m_seed(std::uint64_t{std::random_device()()} << 16), m_slots(kFirstSize) {}

    // The slot of `number`. If it is null, the caller must fill it before the next call.
    KyDbStub*& slotFor(std::int64_t number) {
        if (m_count * 2 >= m_slots.size())
            grow();
        KyDbStub*& slot = probe(number);
        m_count += !slot;
        return slot;
    }

private:
    static constexpr std::size_t kFirstSize = 1024;
    static constexpr int kRunBits = 8;

    KyDbStub*& probe(std::int64_t number) {
        const auto key = static_cast<std::uint64_t>(number);
        std::uint64_t hash = ((key >> kRunBits) ^ m_seed) * 0x9E3779B97F4A7C15;
        hash = (hash ^ hash >> 32) * 0xD6E8FEB86659FD93;
        hash ^= hash >> 32;

        const std::uint64_t stride = hash >> 32 | 1; // Odd, so it reaches every slot.
        for (std::uint64_t index = hash + key;; index += stride) {
            KyDbStub*& slot = m_slots[index & (m_slots.size() - 1)];
            if (!slot || slot->number == number)
                return slot;
        }
    }

    void grow() {
        for (KyDbStub* stub : std::exchange(m_slots, KyVector<KyDbStub*>(m_slots.size() * 2))) {
            if (stub)
                probe(stub->number) = stub;
        }
    }

    std::uint64_t m_seed;
    KyVector<KyDbStub*> m_slots; // A power of two.
    std::size_t m_count = 0;
};

} // namespace KyDAI
