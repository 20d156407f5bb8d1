#pragma once

#include "host/sdai/model/model.h"

namespace KyIfc {

// Searches the model; see KyIfcFile::radiansPerAngleUnit for the answer.
double findAngleUnit(const KyDAI::Model& model);

} // namespace KyIfc
