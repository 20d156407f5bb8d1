#include "host/root/array_buffer.h"

#include <algorithm>
#include <limits>

#include "host/alloc/alloc.h"
#include "host/root/result.h"

namespace {

constexpr std::uint64_t kLargestSize = std::numeric_limits<std::uint32_t>::max();

std::uint64_t grownCapacity(std::int64_t growBy, std::uint64_t length, std::uint64_t wanted) {
    if (growBy > 0) {
        const auto step = static_cast<std::uint64_t>(growBy);
        return (wanted + step - 1) / step * step;
    }
    return std::max(wanted, length + length * static_cast<std::uint64_t>(-growBy) / 100);
}

} // namespace

alignas(void*) constinit KyArrayBuffer KyArrayBuffer::g_empty_array_buffer{KyRefCount(), -100, 0,
                                                                           0};

KyArrayBuffer* KyArrayBuffer::makeSuccessor(std::uint64_t wanted, bool exact,
                                            std::size_t elementSize) const {
    const std::uint64_t room = exact ? wanted : grownCapacity(growBy, length, wanted);
    const std::uint64_t size = sizeof(KyArrayBuffer) + room * elementSize;
    void* memory = std::max({wanted, room, size}) <= kLargestSize ? kyrxAlloc(size) : nullptr;
    if (!memory)
        kyThrowError(KyResult::OutOfMemory);
    return new (memory) KyArrayBuffer{KyRefCount(), growBy, static_cast<std::uint32_t>(room), 0};
}
