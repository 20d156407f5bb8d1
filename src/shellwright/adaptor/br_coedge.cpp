/*
 * Finds an oriented edge's edge through the model and its loop through the recorded owners, and
 * leaves the walk over coedges to the edge.
 */
#include "shellwright/adaptor/br_coedge.h"

#include "shellwright/adaptor/br_edge.h"
#include "shellwright/adaptor/br_loop.h"

namespace KyIfc {

KyIBrEdge* KyIfcBrCoedge::edge() const {
    return find<KyIfcBrEdge>(read<KyDAIObjectId>(KyIfcAttribute::EdgeElement));
}

KyIBrLoop* KyIfcBrCoedge::loop() const {
    return findFirstOwner<KyIfcBrLoop>();
}

void KyIfcBrCoedge::next(const KyIBrCoedge* start, KyIBrCoedge*& current) const {
    required(edge()).next(start, current);
}

} // namespace KyIfc
