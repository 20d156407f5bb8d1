// The upper halves of ISO 8859-1 to 8859-9, which a STEP string selects as pages A to I.

#pragma once

namespace KyDAI {

inline constexpr char kFirstCodePage = 'A';
inline constexpr char kLastCodePage = 'I';

// The character 128 places above `printable`, an ASCII one, on that page; 0 if it has none there.
char32_t shiftedCharacter(char page, char printable);

} // namespace KyDAI
