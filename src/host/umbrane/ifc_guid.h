// The GlobalId of an IfcRoot: up to 22 bytes, held in place and always terminated. Nothing
// checks that they are a well-formed identifier, or a unique one.
//
// A new one is the empty text, which counts as set; the unset one is the single byte 0xFF.

#pragma once

#include <cstring>
#include <string_view>

#include "host/root/ansi_string.h"
#include "host/root/value_type.h"

class KY_EXPORT KyIfcGUID {
public:
    static constexpr int kLength = 22;

    constexpr KyIfcGUID() noexcept = default;

    // Of a longer text, these take the start.
    KyIfcGUID(const char* text) noexcept : KyIfcGUID(std::string_view(text ? text : "")) {}
    KyIfcGUID(const KyAnsiString& text) noexcept : KyIfcGUID(text.view()) {}

    // The first is for writing at most kLength bytes and a NUL.
    operator char*() noexcept { return m_text; }
    operator const char*() const noexcept { return m_text; }
    const char* c_str() const noexcept { return m_text; }

    bool operator==(const KyIfcGUID& other) const noexcept {
        return std::strncmp(m_text, other.m_text, kLength) == 0;
    }
    bool operator==(const char* text) const noexcept {
        return text && std::strcmp(m_text, text) == 0;
    }

private:
    explicit KyIfcGUID(std::string_view text) noexcept { text.copy(m_text, kLength); }

    char m_text[kLength + 1] = {};
};

// It is made from any text that fits, and converts to both string classes.
KY_DECLARE_VALUE_TYPE(KyIfcGUID);
