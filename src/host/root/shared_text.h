// What KyAnsiString and KyString have in common: one pointer to immutable, zero-terminated
// characters that copies share. Copies may live on different threads.
//
// The empty text, and the one character that marks an unset attribute, are constants and allocate
// nothing. Making any other throws KyError (OutOfMemory) if there is no room for it.

#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "host/alloc/alloc.h"
#include "host/root/ref_count.h"

template <class Char>
struct KY_EXPORT KyTextBlock {
    KyRefCount owners;
    std::uint32_t length;
    Char characters[2]; // Runs on to the end of the allocation.

    static KyTextBlock s_empty;
    static KyTextBlock s_unset;

    // A new block with one owner, or one of the two constants.
    static KyTextBlock* of(std::basic_string_view<Char> text);
};

extern template struct KyTextBlock<char>;
extern template struct KyTextBlock<char16_t>;

template <class Char>
class KY_EXPORT KySharedText {
public:
    using View = std::basic_string_view<Char>;

    const Char* c_str() const noexcept { return m_block->characters; }
    std::size_t length() const noexcept { return m_block->length; }
    bool isEmpty() const noexcept { return length() == 0; }

    View view() const noexcept { return {c_str(), length()}; }
    operator View() const noexcept { return view(); }

protected:
    constexpr KySharedText() noexcept = default;

    // `text` may lie anywhere, also in the string that is about to be assigned.
    explicit KySharedText(View text) : m_block(Block::of(text)) {}

    KySharedText(const KySharedText& other) noexcept : m_block(other.m_block) {
        if (isCounted())
            m_block->owners.add();
    }
    KySharedText(KySharedText&& other) noexcept
        : m_block(std::exchange(other.m_block, &Block::s_empty)) {}

    KySharedText& operator=(const KySharedText& other) noexcept {
        if (this != &other)
            *this = KySharedText(other);
        return *this;
    }
    KySharedText& operator=(KySharedText&& other) noexcept {
        std::swap(m_block, other.m_block);
        return *this;
    }

    ~KySharedText() {
        if (isCounted() && m_block->owners.drop())
            kyrxFree(m_block);
    }

    struct UnsetTag {};
    constexpr explicit KySharedText(UnsetTag) noexcept : m_block(&Block::s_unset) {}
    bool holdsUnsetMarker() const noexcept { return m_block == &Block::s_unset; }

    static View viewOf(const Char* text) noexcept { return text ? View(text) : View(); }

private:
    using Block = KyTextBlock<Char>;

    bool isCounted() const noexcept {
        return m_block != &Block::s_empty && m_block != &Block::s_unset;
    }

    Block* m_block = &Block::s_empty;
};
