// The header that stands before the elements of a KyArray.

#pragma once

#include <cstddef>
#include <cstdint>

#include "host/alloc/export.h"
#include "host/root/ref_count.h"

struct KY_EXPORT KyArrayBuffer {
    KyRefCount owners;
    std::int32_t growBy; // Positive: a step in elements. Otherwise the negated percentage.
    std::uint32_t capacity;
    std::uint32_t length;

    // Where every array starts. Having no room, it is never written, and since it is never freed
    // its owners are not counted: threads do not fight over it.
    static KyArrayBuffer g_empty_array_buffer;

    // An empty buffer with one owner and this one's growBy, with room for `wanted` elements:
    // exactly, or as the growth rule rounds it up. Throws KyError (OutOfMemory) if there is no
    // memory or its size in bytes does not fit in 32 bits.
    KyArrayBuffer* makeSuccessor(std::uint64_t wanted, bool exact, std::size_t elementSize) const;
};
