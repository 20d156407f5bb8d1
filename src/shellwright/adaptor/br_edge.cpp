/*
 * Answers for an edge curve from two sources: the curve is a copy taken at construction, while the
 * vertices and the sense are read from the model on each call. The coedges come from the owners
 * recorded on the edge.
 */
#include "shellwright/adaptor/br_edge.h"

#include "host/faskel/geometry.h"
#include "shellwright/adaptor/as_nurb.h"
#include "shellwright/adaptor/br_coedge.h"
#include "shellwright/adaptor/br_vertex.h"

namespace KyIfc {

KyIfcBrEdge::KyIfcBrEdge(KyIfcEdgeCurve* parent, KyIBrFile* owningFile)
    : MappedBrObject(parent, owningFile),
      m_curve(geometryAt<KyIfcCurve>(KyIfcAttribute::EdgeGeometry)->copyCurve()) {}

KyIBrVertex* KyIfcBrEdge::startVertex() const {
    return find<KyIfcBrVertex>(read<KyDAIObjectId>(KyIfcAttribute::EdgeStart));
}

KyIBrVertex* KyIfcBrEdge::endVertex() const {
    return find<KyIfcBrVertex>(read<KyDAIObjectId>(KyIfcAttribute::EdgeEnd));
}

KyGe::EntityId KyIfcBrEdge::curveType() const {
    return m_curve ? m_curve->type() : KyGe::EntityId::None;
}

// Sets the result to null when there is no curve, as well as returning NoGeometry.
KyResult KyIfcBrEdge::copyCurve(KyGeCurve3d*& result) const {
    result = copyCurve();
    return result ? KyResult::Ok : KyResult::NoGeometry;
}

KyGeCurve3d* KyIfcBrEdge::copyCurve() const {
    return m_curve ? m_curve->copy() : nullptr;
}

bool KyIfcBrEdge::curveAsNurb(KyGeNurbCurve3d& result) const {
    return assignAsNurb(result, m_curve.get());
}

bool KyIfcBrEdge::agreesWithCurve() const {
    return read<bool>(KyIfcAttribute::SameSense);
}

// The owners are the identifiers of the coedges that use this edge, so the walk goes through them
// in the order they were met.
void KyIfcBrEdge::next(const KyIBrCoedge* start, KyIBrCoedge*& current) const {
    advance<KyIfcBrCoedge>(m_coedges.over(getOwners()), start, current);
}

} // namespace KyIfc
