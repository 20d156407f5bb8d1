#include "host/sdai/step/string_encoding.h"

#include <charconv>
#include <optional>
#include <utility>

#include "host/sdai/step/code_pages.h"

namespace KyDAI {
namespace {

using namespace KyUnicode;

constexpr std::string_view kEndOfRun = "\\X0\\";
constexpr char32_t kReplacementCharacter = 0xFFFD;

// A run of characters in hexadecimal: `opening`, `digits` for each, kEndOfRun.
struct Run {
    std::string_view opening;
    std::size_t digits;
};
constexpr Run kNarrowRun{"\\X2\\", 4};
constexpr Run kWideRun{"\\X4\\", 8};

// Reads exactly `digits` digits from the front and ignores what follows. from_chars stops at the
// first character that is no digit, so "00G1" ends early and is refused.
std::optional<char32_t> hexadecimal(std::string_view text, std::size_t digits) {
    std::uint32_t value = 0;
    const char* first = text.data();
    if (text.size() < digits ||
        std::from_chars(first, first + digits, value, 16).ptr != first + digits)
        return std::nullopt;
    // Eight digits can exceed the last Unicode character; four cannot.
    return value <= kLastCharacter ? std::optional<char32_t>(value) : std::nullopt;
}

// Encoded surrogates are no UTF-8 (RFC 3629).
std::optional<Decoded> utf8Character(std::string_view bytes) {
    const std::optional<Decoded> next = decodeUtf8(bytes);
    return next && !isSurrogate(next->character) ? next : std::nullopt;
}

bool isUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::optional<Decoded> next = utf8Character(bytes);
        if (!next)
            return false;
        bytes.remove_prefix(next->length);
    }
    return true;
}

class Decoder {
public:
    Decoder(std::string_view encoded, KyTextBuffer<char>& text)
        : m_rest(encoded), m_text(text), m_isUtf8(isUtf8(encoded)) {}

    void decode() {
        while (!m_rest.empty()) {
            // Each attempt takes a complete encoding or nothing, so a broken one falls through and
            // its backslash is copied as text. A doubled backslash is taken whole, which keeps its
            // second half from opening an encoding.
            if (m_rest[0] == '\\' &&
                (backslash() || page() || shifted() || byte() || run(kNarrowRun) || run(kWideRun)))
                continue;
            if (m_isUtf8) {
                // A character of several bytes passes through here byte by byte. A waiting
                // surrogate must be written first to keep the order.
                endPair();
                m_text += m_rest[0];
            } else {
                // A Latin-1 byte equals its code point; the cast keeps bytes from 0x80 up from
                // turning negative.
                append(static_cast<unsigned char>(m_rest[0]));
            }
            m_rest.remove_prefix(1);
        }
        endPair();
    }

private:
    // Each of these takes its encoding off the front of the text and answers true, if it is there.

    bool backslash() { return m_rest.starts_with("\\\\") && take(2, '\\'); }

    bool page() {
        if (m_rest.size() < 4 || m_rest[1] != 'P' || m_rest[2] < kFirstCodePage ||
            m_rest[2] > kLastCodePage || m_rest[3] != '\\')
            return false;
        m_page = m_rest[2];
        m_rest.remove_prefix(4);
        return true;
    }

    bool shifted() {
        if (m_rest.size() < 4 || !m_rest.starts_with("\\S\\") || m_rest[3] < ' ' || m_rest[3] > '~')
            return false;
        const char32_t character = shiftedCharacter(m_page, m_rest[3]);
        // A zero means that the page has no such character, and the four bytes then remain as
        // text.
        return character != 0 && take(4, character);
    }

    bool byte() {
        const auto character =
            m_rest.starts_with("\\X\\") ? hexadecimal(m_rest.substr(3), 2) : std::nullopt;
        // Three bytes of opening and two digits: "\X\E9" gives U+00E9.
        return character && take(5, *character);
    }

    bool run(const Run& kind) {
        if (!m_rest.starts_with(kind.opening))
            return false;
        // The first pass only looks: `end` moves over whole groups, and the run counts only if
        // kEndOfRun follows. A broken run has therefore appended nothing when this answers false.
        // An empty run is accepted and gives no text.
        std::string_view end = m_rest.substr(kind.opening.size());
        while (hexadecimal(end, kind.digits))
            end.remove_prefix(kind.digits);
        if (!end.starts_with(kEndOfRun))
            return false;

        m_rest.remove_prefix(kind.opening.size());
        // Both views end at the same place, so comparing sizes tells when the groups are used up.
        // The first pass has checked each group, so value_or never supplies its 0.
        while (m_rest.size() > end.size())
            take(kind.digits, hexadecimal(m_rest, kind.digits).value_or(0));
        m_rest.remove_prefix(kEndOfRun.size());
        return true;
    }

    bool take(std::size_t length, char32_t character) {
        m_rest.remove_prefix(length);
        append(character);
        return true;
    }

    // A high surrogate waits for the low one, which may open the next run. One that has no
    // partner is text that is not well formed, and stands as U+FFFD.
    void append(char32_t character) {
        // In "\X2\D83DDE00\X0\" the group D83D waits in m_high, and DE00 then joins it to U+1F600.
        if (isLowSurrogate(character) && m_high) {
            character = joinSurrogates(*m_high, character);
            m_high.reset();
        } else {
            // Whatever else follows a waiting high surrogate, even another high one, ends the wait
            // and writes U+FFFD before itself.
            endPair();
            if (isHighSurrogate(character)) {
                m_high = character;
                return;
            }
        }
        appendUtf8(m_text, isSurrogate(character) ? kReplacementCharacter : character);
    }

    void endPair() {
        if (std::exchange(m_high, std::nullopt))
            appendUtf8(m_text, kReplacementCharacter);
    }

    std::string_view m_rest;
    KyTextBuffer<char>& m_text;
    bool m_isUtf8;
    char m_page = kFirstCodePage;
    std::optional<char32_t> m_high;
};

} // namespace

void decodeString(std::string_view encoded, KyTextBuffer<char>& text) {
    Decoder(encoded, text).decode();
}

void encodeString(std::string_view text, KyTextBuffer<char>& encoded) {
    const Run* open = nullptr;
    // Changes between plain text (null) and a run, closing the old run and opening the new one
    // only when they differ. Neighbours of one kind thus share a run: "aé€b" becomes
    // "a\X2\00E920AC\X0\b".
    const auto continueIn = [&](const Run* wanted) {
        if (open && open != wanted)
            encoded += kEndOfRun;
        if (wanted && open != wanted)
            encoded += wanted->opening;
        open = wanted;
    };

    while (!text.empty()) {
        const auto [character, length] =
            utf8Character(text).value_or(Decoded{static_cast<unsigned char>(text[0]), 1});
        if (character >= ' ' && character <= '~') {
            continueIn(nullptr);
            // An apostrophe or a backslash is doubled; other printable characters stand once.
            encoded.append(isPlainCharacter(text[0]) ? 1 : 2, text[0]);
        } else {
            continueIn(character < kFirstBeyondUtf16Unit ? &kNarrowRun : &kWideRun);
            // Takes four bits at a time from the top: for U+20AC the shifts 12, 8, 4 and 0 give 2,
            // 0, A and C.
            for (std::size_t digit = open->digits; digit-- > 0;)
                encoded += "0123456789ABCDEF"[character >> 4 * digit & 0xF];
        }
        text.remove_prefix(length);
    }
    // Closes a run that is still open at the end of the text.
    continueIn(nullptr);
}

std::size_t decodedLength(std::string_view text) {
    std::size_t length = text.size();
    while (!text.empty()) {
        const std::optional<Decoded> next = utf8Character(text);
        // Such a byte is 0x80 or above and takes two bytes in UTF-8, so "a" followed by a lone E9
        // counts 3.
        length += !next;
        text.remove_prefix(next ? next->length : 1);
    }
    return length;
}

} // namespace KyDAI
