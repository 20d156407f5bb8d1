// An attribute without a value holds a marker of its own type. Whoever stores a marker has unset
// the attribute.

#pragma once

#include <bit>
#include <cstdint>
#include <limits>

#include "host/root/ansi_string.h"
#include "host/sdai/model/object_id.h"
#include "host/sdai/values/logical.h"

namespace KyDAI {

// A signalling NaN. Any other NaN counts as unset too.
inline constexpr double unsetDouble = std::bit_cast<double>(std::uint64_t{0x7FF0000000000001});
inline constexpr int unsetInteger = std::numeric_limits<int>::max();
inline constexpr KyDAIObjectId unsetObjectId;

inline KyAnsiString unsetAnsiString() noexcept {
    return KyAnsiString::unset();
}

inline bool isUnsetString(const KyAnsiString& value) noexcept {
    return value.isUnset();
}

// A reference to an erased instance is as good as none.
inline bool isUnsetObjectId(KyDAIObjectId value) noexcept {
    return !value.isValid();
}

// clang-format off
inline bool isUnset(double value) noexcept { return value != value; }
inline bool isUnset(int value) noexcept { return value == unsetInteger; }
inline bool isUnset(Boolean value) noexcept { return value == Boolean::Unset; }
inline bool isUnset(Logical value) noexcept { return value == Logical::Unset; }
inline bool isUnset(const KyAnsiString& value) noexcept { return isUnsetString(value); }
inline bool isUnset(KyDAIObjectId value) noexcept { return isUnsetObjectId(value); }

// The marker of T.
template <class T> T unsetValue() noexcept { return T(); }
template <> inline double unsetValue() noexcept { return unsetDouble; }
template <> inline int unsetValue() noexcept { return unsetInteger; }
template <> inline Boolean unsetValue() noexcept { return Boolean::Unset; }
template <> inline Logical unsetValue() noexcept { return Logical::Unset; }
template <> inline KyAnsiString unsetValue() noexcept { return unsetAnsiString(); }
template <> inline KyDAIObjectId unsetValue() noexcept { return unsetObjectId; }
// clang-format on

} // namespace KyDAI
