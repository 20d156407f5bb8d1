// The access modes of a model, and the two refusals that come of them.

#pragma once

#include <cstdint>

#include "host/alloc/export.h"

enum class SdaiAccessMode : std::int32_t { Undefined = 0, ReadOnly = 1, ReadWrite = 2 };

namespace KyDAI {

// Both throw DaiException, which names `function` as the one that refused.
[[noreturn]] KY_EXPORT void throwAccessNotDefined(const char* function);
[[noreturn]] KY_EXPORT void throwNotReadWrite(const char* function);

} // namespace KyDAI
