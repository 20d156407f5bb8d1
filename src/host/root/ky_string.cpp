#include "host/root/ky_string.h"

#include <algorithm>

#include "host/root/unicode.h"

namespace {

using namespace KyUnicode;

// A stray byte stands in UTF-16 as this plus its value.
constexpr char32_t kStrayBytes = 0xDC00;

KyTextBuffer<char16_t> toUtf16(std::string_view bytes) {
    KyTextBuffer<char16_t> units;
    while (!bytes.empty()) {
        std::optional<Decoded> next = decodeUtf8(bytes);
        if (!next || isSurrogate(next->character))
            next = Decoded{kStrayBytes + static_cast<unsigned char>(bytes[0]), 1};
        if (next->character < kFirstBeyondUtf16Unit) {
            units += static_cast<char16_t>(next->character);
        } else {
            const char32_t beyond = next->character - kFirstBeyondUtf16Unit;
            units += static_cast<char16_t>(0xD800 + (beyond >> 10));
            units += static_cast<char16_t>(0xDC00 + (beyond & 0x3FF));
        }
        bytes.remove_prefix(next->length);
    }
    return units;
}

KyTextBuffer<char> toUtf8(std::u16string_view units) {
    KyTextBuffer<char> bytes;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        if (isHighSurrogate(unit) && i + 1 < units.size() && isLowSurrogate(units[i + 1]))
            appendUtf8(bytes, joinSurrogates(unit, units[++i]));
        else if (unit >= kStrayBytes + 0x80 && unit <= kStrayBytes + 0xFF)
            bytes += static_cast<char>(unit - kStrayBytes);
        else
            appendUtf8(bytes, unit);
    }
    return bytes;
}

} // namespace

constinit const KyString KyString::kEmpty;

KyString::KyString(const KyAnsiString& text, KyCodePageId) : KySharedText(toUtf16(text.view())) {}

KyAnsiString::KyAnsiString(const KyString& text, KyCodePageId)
    : KySharedText(toUtf8(text.view())) {}

KyString KyString::mid(std::size_t start) const {
    return KyString(view().substr(std::min(start, length())));
}
