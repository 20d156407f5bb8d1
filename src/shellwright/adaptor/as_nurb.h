#pragma once

#include <memory>

#include "host/ge/tolerance.h"

namespace KyIfc {

// Sets `result` to the NURBS form of a curve or surface. False for null, or if it has no such form.
template <class Nurb, class Geometry>
bool assignAsNurb(Nurb& result, const Geometry* geometry) {
    const std::unique_ptr<Nurb> nurb(
        geometry ? Nurb::convertFrom(*geometry, KyGeContext::gTol, false) : nullptr);
    if (nurb)
        result = *nurb;
    return nurb != nullptr;
}

} // namespace KyIfc
