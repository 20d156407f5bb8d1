/*
 * Reads a vertex's position anew on each call, and throws ObjectMissing if its geometry yields no
 * point.
 */
#include "shellwright/adaptor/br_vertex.h"

#include "host/faskel/geometry.h"

namespace KyIfc {

KyGePoint3d KyIfcBrVertex::point() const {
    const std::optional<KyGePoint3d> point =
        cartesianPointOf(*follow(KyIfcAttribute::VertexGeometry));
    return required(point);
}

} // namespace KyIfc
