// The values of BOOLEAN and LOGICAL attributes.
//
// Boxed, both are made from a bool, and from the unsigned numbers 0 (false) and 1 (true); a Logical
// also from 4 (unknown). A Boolean that is set converts to bool.

#pragma once

#include <cstdint>

#include "host/root/value_type.h"

namespace KyDAI {

enum class KY_EXPORT Boolean : std::int32_t { False = 0, True = 1, Unset = 2 };
enum class KY_EXPORT Logical : std::int32_t { False = 0, True = 1, Unknown = 2, Unset = 3 };

} // namespace KyDAI

KY_DECLARE_VALUE_TYPE(KyDAI::Boolean);
KY_DECLARE_VALUE_TYPE(KyDAI::Logical);
