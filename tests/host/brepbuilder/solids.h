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

// A 3 x 2 elliptic cylinder of height 2 in `frame`, of which only the half at y > 0 stands, less a
// round groove of radius 1 along its axis: the volume is 5 pi. All its arcs are partial, and the
// face of the groove is curved and reversed.
void addGroovedHalfCylinder(KyIBrepBuilder& builder, const KyGeFrame& frame);

// `sides` + 2 faces, two of which have `sides` edges.
void addPrism(KyIBrepBuilder& builder, unsigned sides);

} // namespace solids
