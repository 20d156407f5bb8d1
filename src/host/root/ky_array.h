// A copy-on-write array, one pointer wide. Copies share a buffer until one of them is written, so
// handing an array in or out costs one atomic increment. Note that every non-const access to the
// elements, begin() too, counts as writing.
//
// One array is used by one thread at a time; arrays that share a buffer may live on different ones.
// Whatever needs a new buffer throws KyError (OutOfMemory) if it gets none, and has changed
// nothing.

#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>

#include "host/alloc/alloc.h"
#include "host/root/array_buffer.h"
#include "host/root/result.h"

// Makes and ends the elements of a KyArray through their own operations.
template <class T>
struct KY_EXPORT KyObjectsAllocator {
    static void copy(const T* from, std::uint32_t count, T* to) {
        std::uninitialized_copy_n(from, count, to);
    }

    // For elements that nobody else will read again.
    static void transfer(T* from, std::uint32_t count, T* to) {
        if constexpr (std::is_nothrow_move_constructible_v<T>)
            std::uninitialized_move_n(from, count, to);
        else
            copy(from, count, to);
    }

    static void destroy(T* first, std::uint32_t count) noexcept {
        while (count > 0)
            std::destroy_at(first + --count);
    }
};

// Move-assigns `count` elements; the two ranges may overlap.
template <class T>
void kyMoveElements(T* destination, T* source, std::uint32_t count) {
    if (std::greater<>()(destination, source))
        std::move_backward(source, source + count, destination + count);
    else
        std::move(source, source + count, destination);
}

template <class T, class Allocator = KyObjectsAllocator<T>>
class KY_EXPORT KyArray {
public:
    using value_type = T;
    using size_type = std::uint32_t;
    using iterator = T*;
    using const_iterator = const T*;

    constexpr KyArray() noexcept = default;

    // A buffer of exactly this size.
    explicit KyArray(std::span<const T> elements) : KyArray() {
        if (elements.empty())
            return;
        m_buffer = m_buffer->makeSuccessor(elements.size(), true, sizeof(T));
        Allocator::copy(elements.data(), m_buffer->capacity, slots());
        m_buffer->length = m_buffer->capacity;
    }
    KyArray(std::initializer_list<T> elements) : KyArray(std::span<const T>(elements)) {}

    KyArray(const KyArray& other) noexcept : m_buffer(other.m_buffer) {
        if (isCounted())
            m_buffer->owners.add();
    }
    KyArray(KyArray&& other) noexcept { swap(other); }
    KyArray& operator=(KyArray other) noexcept {
        swap(other);
        return *this;
    }
    ~KyArray() { releaseBuffer(); }

    void swap(KyArray& other) noexcept { std::swap(m_buffer, other.m_buffer); }

    size_type size() const noexcept { return m_buffer->length; }
    size_type capacity() const noexcept { return m_buffer->capacity; }
    bool empty() const noexcept { return size() == 0; }

    // Null in an empty array. Arrays that share a buffer answer the same.
    const T* data() const noexcept { return empty() ? nullptr : slots(); }

    const T* begin() const noexcept { return data(); }
    const T* end() const noexcept { return data() + size(); }
    T* begin() { return empty() ? nullptr : ownSlots(); }
    T* end() { return begin() + size(); }

    const T& operator[](size_type index) const noexcept { return slots()[index]; }
    T& operator[](size_type index) { return ownSlots()[index]; }

    // These throw KyError_InvalidIndex if there is no such element.
    const T& at(size_type index) const { return (*this)[checked(index)]; }
    T& at(size_type index) { return (*this)[checked(index)]; }
    const T& last() const { return at(size() - 1); }
    T& last() { return at(size() - 1); }

    // Answers the new element's index.
    size_type push_back(T value) {
        const size_type index = size();
        makeRoomFor(std::uint64_t{index} + 1);
        ::new (static_cast<void*>(slots() + index)) T(std::move(value));
        ++m_buffer->length;
        return index;
    }

    // Before the element at `index`, or at the end. Beyond that, throws KyError (InvalidIndex).
    KyArray& insertAt(size_type index, T value) {
        if (index > size())
            kyThrowError(KyResult::InvalidIndex);
        const size_type added = push_back(std::move(value));
        if (index < added) {
            T inserted = std::move(slots()[added]);
            kyMoveElements(slots() + index + 1, slots() + index, added - index);
            slots()[index] = std::move(inserted);
        }
        return *this;
    }
    T* insert(const T* before, T value) {
        const size_type index = indexOf(before);
        return insertAt(index, std::move(value)).begin() + index;
    }

    // All of `other`, which may be this array, at the end.
    KyArray& insert(const KyArray other) {
        if (!other.empty()) {
            makeRoomFor(std::uint64_t{size()} + other.size());
            Allocator::copy(other.data(), other.size(), slots() + size());
            m_buffer->length += other.size();
        }
        return *this;
    }

    // These two throw KyError_InvalidIndex if there is no such element.
    KyArray& removeAt(size_type index) {
        if (checked(index) + 1 < size()) {
            T* hole = ownSlots() + index;
            kyMoveElements(hole, hole + 1, size() - index - 1);
        }
        shrinkTo(size() - 1);
        return *this;
    }
    T* erase(const T* element) {
        const size_type index = indexOf(element);
        return removeAt(index).begin() + index;
    }

    // Throws KyError (InvalidIndex) unless the range is empty or lies in the array.
    T* erase(const T* first, const T* last) {
        const size_type from = indexOf(first);
        const size_type to = indexOf(last);
        if (first != last) {
            if (from >= to || to > size())
                kyThrowError(KyResult::InvalidIndex);
            T* elements = ownSlots();
            kyMoveElements(elements + from, elements + to, size() - to);
            shrinkTo(size() - (to - from));
        }
        return empty() ? nullptr : begin() + from;
    }

    // The capacity stays.
    void clear() { erase(data(), data() + size()); }

    // New places get copies of `value`, which may be one of the elements.
    void resize(size_type length, T value = T()) {
        if (length < size()) {
            shrinkTo(length);
        } else if (length > size()) {
            makeRoomFor(length);
            std::uninitialized_fill(slots() + size(), slots() + length, value);
            m_buffer->length = length;
        }
    }

    void reserve(size_type length) {
        if (capacity() < length)
            copyBuffer(length, true);
    }

    // Moves the array, or its first `length` elements, into a new buffer with room for `length`:
    // exactly, or as the buffer's growth rule rounds it up.
    void copyBuffer(std::uint64_t length, bool exact = false) {
        KyArray successor;
        successor.m_buffer = m_buffer->makeSuccessor(length, exact, sizeof(T));
        const auto kept = static_cast<size_type>(std::min<std::uint64_t>(size(), length));
        if (isShared())
            Allocator::copy(slots(), kept, successor.slots());
        else
            Allocator::transfer(slots(), kept, successor.slots());
        successor.m_buffer->length = kept;
        swap(successor);
    }

    friend bool operator==(const KyArray& a, const KyArray& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    bool isCounted() const noexcept { return m_buffer != &KyArrayBuffer::g_empty_array_buffer; }
    bool isShared() const noexcept { return m_buffer->owners.value() > 1; }

    T* slots() const noexcept {
        static_assert(alignof(T) <= alignof(void*));
        return reinterpret_cast<T*>(m_buffer + 1);
    }
    T* ownSlots() {
        if (isShared())
            copyBuffer(capacity());
        return slots();
    }

    size_type indexOf(const T* element) const noexcept {
        return static_cast<size_type>(element - data());
    }
    size_type checked(size_type index) const {
        if (index >= size())
            kyThrowInvalidIndex();
        return index;
    }

    void makeRoomFor(std::uint64_t length) {
        if (length > capacity() || isShared())
            copyBuffer(length);
    }
    void shrinkTo(size_type length) {
        if (isShared())
            return copyBuffer(length);
        Allocator::destroy(slots() + length, size() - length);
        m_buffer->length = length;
    }

    void releaseBuffer() noexcept {
        if (isCounted() && m_buffer->owners.drop()) {
            Allocator::destroy(slots(), size());
            kyrxFree(m_buffer);
        }
    }

    KyArrayBuffer* m_buffer = &KyArrayBuffer::g_empty_array_buffer;
};

// Sorts ascending and drops repeats. An array that is like that already is not written.
template <class T>
void kySortUnique(KyArray<T>& array) {
    const auto outOfOrder = [](const T& a, const T& b) { return !(a < b); };
    const KyArray<T>& unchanged = array;
    if (std::adjacent_find(unchanged.begin(), unchanged.end(), outOfOrder) == unchanged.end())
        return;
    T* first = array.begin();
    T* last = first + array.size();
    std::sort(first, last);
    array.erase(std::unique(first, last), last);
}
