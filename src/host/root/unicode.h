// Single characters in UTF-8 and UTF-16.

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "host/alloc/alloc.h"

// Text that is being put together.
template <class Char>
using KyTextBuffer = std::basic_string<Char, std::char_traits<Char>, KyStdAllocator<Char>>;

namespace KyUnicode {

inline constexpr char32_t kLastCharacter = 0x10FFFF;
inline constexpr char32_t kFirstBeyondUtf16Unit = 0x10000;

constexpr bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}
constexpr bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}
constexpr bool isSurrogate(char32_t unit) {
    return isHighSurrogate(unit) || isLowSurrogate(unit);
}
constexpr char32_t joinSurrogates(char32_t high, char32_t low) {
    return kFirstBeyondUtf16Unit + ((high - 0xD800) << 10) + (low - 0xDC00);
}

struct Decoded {
    char32_t character;
    std::size_t length; // In bytes.
};

// The character at the start of `bytes`, if one stands there in its shortest form. Surrogates are
// decoded like any other: whether they count is the caller's decision.
KY_EXPORT std::optional<Decoded> decodeUtf8(std::string_view bytes) noexcept;

KY_EXPORT void appendUtf8(KyTextBuffer<char>& text, char32_t character);

} // namespace KyUnicode
