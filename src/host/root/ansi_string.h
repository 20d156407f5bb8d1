// A string of bytes, UTF-8 by convention. See KySharedText for sharing, threads and failure.

#pragma once

#include "host/root/shared_text.h"

class KyString;

// The encoding of the byte string in a conversion. There is just the one.
enum class KyCodePageId { Utf8 = 45 };

class KY_EXPORT KyAnsiString : public KySharedText<char> {
public:
    constexpr KyAnsiString() noexcept = default;

    // Null gives the empty string.
    KyAnsiString(const char* text) : KySharedText(viewOf(text)) {}
    explicit KyAnsiString(std::string_view text) : KySharedText(text) {}

    // Undoes the conversion to KyString, stray bytes included.
    explicit KyAnsiString(const KyString& text, KyCodePageId = KyCodePageId::Utf8);

    // The single byte 0xFF, which no UTF-8 text holds: the value of an unset attribute.
    static KyAnsiString unset() noexcept { return KyAnsiString(UnsetTag()); }
    bool isUnset() const noexcept { return holdsUnsetMarker(); }

    friend bool operator==(const KyAnsiString& a, const KyAnsiString& b) noexcept {
        return a.view() == b.view();
    }
    friend bool operator==(const KyAnsiString& a, const char* b) noexcept {
        return a.view() == viewOf(b);
    }
    friend std::strong_ordering operator<=>(const KyAnsiString& a, const KyAnsiString& b) noexcept {
        return a.view() <=> b.view();
    }

private:
    explicit KyAnsiString(UnsetTag tag) noexcept : KySharedText(tag) {}
};
