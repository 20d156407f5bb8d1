// When two attribute values, or two elements of an aggregate, count as equal.

#pragma once

#include <cmath>
#include <cstring>

#include "host/sdai/values/unset.h"

namespace KyDAI {

// Within 1e-10. Unset equals only unset.
inline bool isRealEqual(double a, double b) noexcept {
    constexpr double kTolerance = 1e-10;
    return a == b || std::abs(a - b) <= kTolerance || (isUnset(a) && isUnset(b));
}

template <class T>
bool isEqualValue(const T& a, const T& b) {
    return a == b;
}

inline bool isEqualValue(double a, double b) noexcept {
    return isRealEqual(a, b);
}

// Up to the first NUL.
inline bool isEqualValue(const KyAnsiString& a, const KyAnsiString& b) noexcept {
    return std::strcmp(a.c_str(), b.c_str()) == 0;
}

} // namespace KyDAI
