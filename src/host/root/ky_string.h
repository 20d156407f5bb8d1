// A string of UTF-16 units. See KySharedText for sharing, threads and failure.

#pragma once

#include "host/root/ansi_string.h"
#include "host/root/shared_text.h"

class KY_EXPORT KyString : public KySharedText<char16_t> {
public:
    static const KyString kEmpty;

    constexpr KyString() noexcept = default;

    // Null gives the empty string.
    KyString(const char16_t* text) : KySharedText(viewOf(text)) {}
    explicit KyString(std::u16string_view text) : KySharedText(text) {}

    // A byte that is no part of a UTF-8 character becomes one of U+DC80 to U+DCFF, so that every
    // byte string comes back from the conversion to KyAnsiString as it was.
    KyString(const KyAnsiString& text, KyCodePageId = KyCodePageId::Utf8);
    KyString(const char* text, KyCodePageId = KyCodePageId::Utf8) : KyString(KyAnsiString(text)) {}

    // Everything from the unit at `start` on; empty if there is no such unit.
    KyString mid(std::size_t start) const;

    // Negative, zero or positive as this sorts before, with or after the UTF-8 `text`.
    int compare(const char* text) const { return view().compare(KyString(text).view()); }

    friend bool operator==(const KyString& a, const KyString& b) noexcept {
        return a.view() == b.view();
    }
    friend std::strong_ordering operator<=>(const KyString& a, const KyString& b) noexcept {
        return a.view() <=> b.view();
    }
};
