// From instances to host geometry. Both functions throw KyError (InvalidInput) for an entity that
// they do not know and for data that is inconsistent. Neither recurses, so no cycle or chain of
// references can hold them.

#pragma once

#include <memory>

#include "host/faskel/instance_reader.h"
#include "host/ge/curve.h"
#include "host/ge/surface.h"
#include "host/umbrane/ifc_file.h"

namespace KyIfc {

std::unique_ptr<KyGeCurve3d> rebuildCurve(const InstanceReader& curve, KyIfcFile& file);
std::unique_ptr<KyGeSurface> rebuildSurface(const InstanceReader& surface);

} // namespace KyIfc
