// How many bytes of a file are read, or written, at a time.

#pragma once

#include <cstddef>

namespace KyDAI {

#ifdef BRISANE_FUZZED
inline constexpr std::size_t kPieceSize = 61; // So that a small input has many pieces.
#else
inline constexpr std::size_t kPieceSize = std::size_t{128} << 10;
#endif

} // namespace KyDAI
