#pragma once

#include <cmath>

#include "host/root/errors.h"

namespace KyGe {

// How data that describes no shape is refused.
inline void require(bool holds) {
    if (!holds)
        throw KyError(KyResult::InvalidInput);
}

inline bool isPositive(double value) {
    return value > 0 && std::isfinite(value);
}

} // namespace KyGe
