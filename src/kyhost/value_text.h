// Values as a STEP file has them, but with strings in readable UTF-8.

#pragma once

#include <string>

#include "host/root/rx_value.h"
#include "host/sdai/model/model.h"

namespace kyhost {

// `value` is what a property of an instance of `model` has read, or a select. If `isBinary`, its
// strings stand for binaries. Throws KyError for what no file could hold.
std::string textOf(const KyRxValue& value, const KyDAI::Model& model, bool isBinary);

} // namespace kyhost
