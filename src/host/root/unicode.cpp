/*
 * Converts one character between UTF-8 bytes and its number, in either direction. One table of the
 * lowest character for each length serves both: the decoder uses it to reject overlong forms, the
 * encoder to pick the shortest length.
 */
#include "host/root/unicode.h"

#include <array>
#include <bit>

namespace KyUnicode {
namespace {

// The lowest character that takes 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 5> kLowestOfLength = {0, 0, 0x80, 0x800, 0x10000};

} // namespace

std::optional<Decoded> decodeUtf8(std::string_view bytes) noexcept {
    if (bytes.empty())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(bytes[0]);
    // The leading one bits give the length: none for ASCII, 2 to 4 for a longer form. Exactly one
    // marks a continuation byte, which cannot start a character.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0)
        return Decoded{lead, 1};
    if (length == 1 || length > 4 || length > bytes.size())
        return std::nullopt;

    // Keeps the payload bits of the lead. E2 82 AC: 0xE2 & 0x0F is 2, then 0x82, then 0x20AC.
    char32_t character = lead & (0x7FU >> length);
    for (const char byte : bytes.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        character = character << 6 | (byte & 0x3F);
    }
    // C0 80 decodes to 0, below the 0x80 that two bytes require, so it is refused.
    if (character < kLowestOfLength[length] || character > kLastCharacter)
        return std::nullopt;
    return Decoded{character, length};
}

void appendUtf8(KyTextBuffer<char>& text, char32_t character) {
    std::size_t length = 4;
    // Ends at 1 at the latest, as no character is below 0.
    while (character < kLowestOfLength[length])
        --length;
    // Only the low byte survives the cast to char: 0xFF00 >> 3 is 0x1FE0, which leaves the lead
    // E0.
    const char32_t leadBits = length == 1 ? 0 : 0xFF00U >> length;
    text += static_cast<char>(leadBits | character >> 6 * (length - 1));
    for (std::size_t left = length - 1; left > 0; --left)
        text += static_cast<char>(0x80 | (character >> 6 * (left - 1) & 0x3F));
}

} // namespace KyUnicode
