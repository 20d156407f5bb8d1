// Well-formed solids to feed a builder with. Each call adds one complex of one shell.

#pragma once

#include "host/brepbuilder/builder_interface.h"

namespace solids {

// 12 segments and six 2 x 2 patches, of which every other one is reversed.
void addUnitCube(KyIBrepBuilder& builder, const KyGePoint3d& corner = {});

// 4 x 3 x 2, with a hole of 2 x 1 through its height: the volume is 20.
void addBoxWithHole(KyIBrepBuilder& builder);

// Radius 1, height 2: two circles, a seam that is a polyline, and a bottom that is reversed.
void addCylinder(KyIBrepBuilder& builder);

// `sides` + 2 faces, two of which have `sides` edges.
void addPrism(KyIBrepBuilder& builder, unsigned sides);

} // namespace solids
