#pragma once

#include "host/sdai/model/model.h"

// Goes round every ring of every advanced B-rep, and evaluates its curves and surfaces. A B-rep
// that is refused with a KyError is passed over.
void walkBreps(const KyDAI::Model& model);
