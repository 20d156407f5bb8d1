/*
 * Raises the two refusals in one place, each pairing an error code with its message and the
 * refusing function's name.
 */
#include "host/sdai/model/access_mode.h"

#include "host/sdai/dai_exception.h"

namespace KyDAI {

void throwAccessNotDefined(const char* function) {
    throw DaiException(kModelAccessNotDefined, "SDAI-model access not defined", function);
}

void throwNotReadWrite(const char* function) {
    throw DaiException(kModelNotReadWrite, "SDAI-model access not read-write", function);
}

} // namespace KyDAI
