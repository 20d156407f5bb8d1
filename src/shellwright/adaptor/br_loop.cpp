/*
 * Walks the coedges and the start vertices of a face bound as rings. Each call reads the edge list
 * anew, rebuilds the ring only if the list's buffer has changed, and leaves it to advance() to
 * step from the current object and look up its successor in the file.
 */
#include "shellwright/adaptor/br_loop.h"

#include "shellwright/adaptor/br_coedge.h"
#include "shellwright/adaptor/br_face.h"
#include "shellwright/adaptor/br_vertex.h"

namespace KyIfc {
namespace {

// ObjectMissing means that the edge cannot be opened or has no start; NotCreated means that it has
// no oriented edge compound.
KyDAIObjectId startVertexOf(KyDAIObjectId orientedEdge) {
    KyIfcEntityPtr entity;
    entity.assignQueried(&required(orientedEdge.openObject()));
    KySmartPtr<KyIfcOrientedEdge> compound;
    compound.assignQueried(KyIfcEntity::asCompound(entity.get()).get());
    if (!compound)
        throw KyError(KyResult::NotCreated);
    return required(compound->edgeStart()).id();
}

} // namespace

KyIBrFace* KyIfcBrLoop::face() const {
    // This is the face under which the topology reader first met the bound; later faces that share
    // it are not added as owners.
    return findFirstOwner<KyIfcBrFace>();
}

void KyIfcBrLoop::next(const KyIBrCoedge* start, KyIBrCoedge*& current) const {
    using enum IdRing::Direction;
    // For edges A, B, C, a bound whose Orientation is false is walked C, B, A.
    const auto direction = read<bool>(KyIfcAttribute::Orientation) ? Forwards : Backwards;
    advance<KyIfcBrCoedge>(m_coedges.over(coedgeIds(), direction), start, current);
}

// Asking every edge at every step would make a walk quadratic. They are asked when a walk starts,
// and again if the edge list changes under it.
void KyIfcBrLoop::next(const KyIBrVertex* start, KyIBrVertex*& current) const {
    const KyArray<KyDAIObjectId> coedges = coedgeIds();
    if (!current || coedges.data() != m_vertexSource.data()) {
        KyArray<KyDAIObjectId> vertices;
        vertices.reserve(coedges.size());
        for (const KyDAIObjectId coedge : coedges)
            vertices.push_back(startVertexOf(coedge));
        m_vertices.over(vertices);
        // Set last: if a start vertex cannot be had, the old ring and its source still match, and
        // the next call tries again.
        m_vertexSource = coedges;
    }
    advance<KyIfcBrVertex>(m_vertices, start, current);
}

bool KyIfcBrLoop::agreesWith(const KyIBrCoedge* coedge) const {
    return adapted<KyIfcBrCoedge>(coedge).read<bool>(KyIfcAttribute::Orientation) ==
           read<bool>(KyIfcAttribute::Orientation);
}

KyArray<KyDAIObjectId> KyIfcBrLoop::coedgeIds() const {
    const KyIfcEntityPtr loop = follow(KyIfcAttribute::Bound);
    // Only an edge loop has an EdgeList, so a bound of another kind is refused.
    if (!loop->isKindOf(KyIfcEntityType::IfcEdgeLoop))
        throw KyError(KyResult::ObjectMissing);
    return attributeOf<KyArray<KyDAIObjectId>>(*loop, KyIfcAttribute::EdgeList);
}

} // namespace KyIfc
