#include "host/root/shared_text.h"

#include <algorithm>
#include <limits>

#include "host/root/result.h"

namespace {

// The byte 0xFF, and what it converts to.
template <class Char>
constexpr Char kUnsetMarker = static_cast<Char>(0xDCFF);

} // namespace

template <class Char>
constinit KyTextBlock<Char> KyTextBlock<Char>::s_empty{KyRefCount(), 0, {}};

template <class Char>
constinit KyTextBlock<Char> KyTextBlock<Char>::s_unset{KyRefCount(), 1, {kUnsetMarker<Char>}};

template <class Char>
KyTextBlock<Char>* KyTextBlock<Char>::of(std::basic_string_view<Char> text) {
    if (text.empty())
        return &s_empty;
    if (text.size() == 1 && text[0] == kUnsetMarker<Char>)
        return &s_unset;

    constexpr std::size_t kStart = offsetof(KyTextBlock, characters);
    void* memory = nullptr;
    if (text.size() <= std::numeric_limits<std::uint32_t>::max())
        memory =
            kyrxAlloc(std::max(sizeof(KyTextBlock), kStart + (text.size() + 1) * sizeof(Char)));
    if (!memory)
        kyThrowError(KyResult::OutOfMemory);

    auto* block =
        new (memory) KyTextBlock{KyRefCount(), static_cast<std::uint32_t>(text.size()), {}};
    auto* place = reinterpret_cast<Char*>(static_cast<char*>(memory) + kStart);
    place[text.copy(place, text.size())] = Char{};
    return block;
}

template struct KyTextBlock<char>;
template struct KyTextBlock<char16_t>;
