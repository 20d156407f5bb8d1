// Between UTF-8 and what stands between the apostrophes of a STEP string.

#pragma once

#include <cstddef>
#include <string_view>

#include "host/root/unicode.h"

namespace KyDAI {

// Whether a byte stands for itself in a STEP string.
constexpr bool isPlainCharacter(char byte) {
    return byte >= ' ' && byte <= '~' && byte != '\'' && byte != '\\';
}

constexpr bool isHexadecimalDigit(char byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'F') ||
           (byte >= 'a' && byte <= 'f');
}

// A BINARY starts with the count of the unused bits at the start of its first digit, 0 to 3. The
// empty one is "0".
constexpr bool isUnusedBitCount(char byte) {
    return byte >= '0' && byte <= '3';
}

// Appends the text that `encoded` stands for, in UTF-8; its doubled apostrophes have been undone.
// Nothing is ever refused: a backslash that starts no encoding is a backslash, and bytes beyond
// ASCII are UTF-8 if they all are and Latin-1 otherwise. A surrogate pair is joined, also when its
// halves stand in two runs. A surrogate without its partner, which is no character, becomes
// U+FFFD, so what is appended always saves and loads again as the same text.
void decodeString(std::string_view encoded, KyTextBuffer<char>& text);

// Appends `text` in plain ASCII. A byte that is not UTF-8 is taken for Latin-1, and so are those of
// an encoded surrogate, which only a client can have put there: no \X2\ group holds a surrogate.
void encodeString(std::string_view text, KyTextBuffer<char>& encoded);

// The length of what decodeString gives back for what encodeString makes of `text`: longer than
// `text` by one for each byte that is taken for Latin-1.
std::size_t decodedLength(std::string_view text);

} // namespace KyDAI
