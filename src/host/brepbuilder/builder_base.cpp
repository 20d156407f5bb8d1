/*
 * Records each piece that a client adds in the array for its kind and hands back its index there
 * as the identifier. A piece that belongs to another is also listed by its owner, so the arrays
 * form a tree from complexes down to loops, whose coedges name edges by index. Identifiers,
 * geometry and the owner's state are checked before anything is stored.
 */
#include "host/brepbuilder/builder_base.h"

namespace {

template <class Geometry>
KySharedPtr<Geometry> ownCopyOf(const Geometry* geometry) {
    // A copy that comes back null is refused just like null geometry, so no record is stored
    // without its curve or surface.
    Geometry* copy = geometry ? geometry->copy() : nullptr;
    if (!copy)
        throw KyError(KyResult::InvalidInput);
    return KySharedPtr<Geometry>(copy);
}

void requireKnown(bool known) {
    if (!known)
        throw KyError_InvalidIndex();
}

// Appends to both arrays or to neither.
template <class A, class B>
void appendToBoth(KyArray<A>& first, const A& a, KyArray<B>& second, const B& b) {
    first.push_back(a);
    try {
        second.push_back(b);
    } catch (...) {
        // Without this a loop could list an edge that has no direction flag, or a face could exist
        // that no shell lists.
        first.removeAt(first.size() - 1);
        throw;
    }
}

} // namespace

KyBrepBuilderBase::~KyBrepBuilderBase() = default;

template <class Record>
BrepId KyBrepBuilderBase::addMember(BldOwner& owner, KyArray<Record>& records,
                                    const Record& record) {
    if (owner.m_finished)
        throw KyError(KyResult::InvalidInput);
    // The size before the append is the new index: with three faces stored, the next one is 3.
    const BrepId index = records.size();
    appendToBoth(records, record, owner.m_members, index);
    return index;
}

BrepId KyBrepBuilderBase::addCoedge(BrepId loop, BrepId edge, bool reversed, const KyGeCurve2d*) {
    requireKnown(isValidEdgeId(edge));
    BldLoop& record = m_loops.at(loop);
    if (record.m_finished)
        throw KyError(KyResult::InvalidInput);
    appendToBoth(record.m_members, edge, record.m_reversed, reversed);
    return record.m_members.size() - 1;
}

BrepId KyBrepBuilderBase::addEdge(const KyGeCurve3d* curve, BrepId startVertex, BrepId endVertex) {
    // Checked before the edge is added, since a throw afterwards would leave an edge without its
    // vertices.
    requireKnown(isValidVertexId(startVertex) && isValidVertexId(endVertex));
    const BrepId edge = addEdge(curve);
    m_edges[edge].m_vertices = {startVertex, endVertex};
    return edge;
}

BrepId KyBrepBuilderBase::addEdge(const KyGeCurve3d* curve) {
    BldEdge edge;
    edge.m_curve = ownCopyOf(curve);
    return m_edges.push_back(edge);
}

BrepId KyBrepBuilderBase::addVertex(const KyGePoint3d& point) {
    return m_vertices.push_back(point);
}

BrepId KyBrepBuilderBase::addFace(const KyGeSurface* surface, bool reversed, BrepId shell) {
    BldFace face;
    face.m_surface = ownCopyOf(surface);
    face.m_reversed = reversed;
    return addMember(m_shells.at(shell), m_faces, face);
}

BrepId KyBrepBuilderBase::addLoop(BrepId face) {
    return addMember(m_faces.at(face), m_loops, BldLoop());
}

BrepId KyBrepBuilderBase::addShell(BrepId complex) {
    return addMember(m_complexes.at(complex), m_shells, BldShell());
}

BrepId KyBrepBuilderBase::addComplex() {
    return m_complexes.push_back(BldComplex());
}
