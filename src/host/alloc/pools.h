// Size-class pools for the small blocks of which a model has millions. A block carries no header:
// its address tells its page, and the page its size. Each thread works on lists of its own and
// takes a lock only to trade whole batches. Freed blocks are reused, but never leave the process.

#pragma once

#include <cstddef>

namespace pools {

inline constexpr std::size_t kLargestBlock = 512;
inline constexpr std::size_t kHugePageSize = std::size_t{2} << 20;

// Null if the pools have no more room. `size` is at most kLargestBlock.
void* allocate(std::size_t size) noexcept;

bool owns(const void* block) noexcept;

// For blocks that the pools own.
std::size_t sizeOf(const void* block) noexcept;
void deallocate(void* block) noexcept;

} // namespace pools
