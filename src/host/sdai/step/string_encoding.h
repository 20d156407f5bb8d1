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

// Appends the text that `encoded` stands for; its doubled apostrophes have been undone. Nothing is
// ever refused or lost: a backslash that starts no encoding is a backslash, bytes beyond ASCII are
// UTF-8 if they all are and Latin-1 otherwise, and half a surrogate pair is kept as it is.
void decodeString(std::string_view encoded, KyTextBuffer<char>& text);

// Appends `text` in plain ASCII. A byte that is not UTF-8 is taken for Latin-1, and so are those of
// an encoded surrogate: no \X2\ group holds a surrogate.
void encodeString(std::string_view text, KyTextBuffer<char>& encoded);

// The length of what decodeString gives back for what encodeString makes of `text`: longer than
// `text` by one for each byte that is taken for Latin-1.
std::size_t decodedLength(std::string_view text);

} // namespace KyDAI
