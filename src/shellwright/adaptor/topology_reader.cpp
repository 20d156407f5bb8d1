/*
 * Goes depth first from the outer shell through faces, bounds and coedges to edges and vertices,
 * and registers an object for each instance in the file's maps. An object is registered before its
 * children are read, and they are given its identifier as their owner. Each new face has one
 * envelope, which is handed down the calls to gather edge curves and is applied to the surface
 * once all bounds are read.
 */
#include "shellwright/adaptor/topology_reader.h"

#include <algorithm>

#include "shellwright/adaptor/br_body.h"
#include "shellwright/adaptor/br_coedge.h"
#include "shellwright/adaptor/br_edge.h"
#include "shellwright/adaptor/br_face.h"
#include "shellwright/adaptor/br_loop.h"
#include "shellwright/adaptor/br_shell.h"
#include "shellwright/adaptor/br_vertex.h"

namespace KyIfc {
namespace {

// How far a surface that gets its envelope from a face reaches beyond the edges.
constexpr double kEnvelopeMargin = 0.01;

template <class Visit>
void forEachMember(const KyArray<KyDAIObjectId>& list, Visit visit) {
    // A shell without faces, a face without bounds or a new loop without coedges ends the reading
    // here.
    if (list.empty())
        throw KyError(KyResult::EmptyList);
    std::ranges::for_each(list, visit);
}

} // namespace

TopologyReader::TopologyReader(KyIfcBrFile& file)
    : m_file(file), m_instances(required(required(file.getParent()).owningIfcFile())) {}

template <class Object>
Object* TopologyReader::known(KyDAIObjectId id) const {
    // An invalid reference must throw: null would pass for an instance that is yet to be read, and
    // the caller would try to add it.
    if (!id.isValid())
        throw KyError(KyResult::ObjectMissing);
    // The cast relies on add(), which files each object under the kKind of its own class.
    return static_cast<Object*>(m_file.getBrEntity(id, Object::kKind));
}

template <class Object>
Object& TopologyReader::add(KyDAIObjectId id, KyDAIObjectId owner) {
    auto* compound = compoundOf<typename Object::Compound>(m_instances.get(id).get());
    auto object = std::make_unique<Object>(compound, &m_file);
    // Taken before the move. The map takes over the pointer but the object stays where it is, so
    // the reference remains good.
    Object& added = *object;
    added.addOwner(owner);
    m_file.m_maps[static_cast<std::size_t>(Object::kKind)].put(id, std::move(object));
    return added;
}

void TopologyReader::read() {
    m_instances.expireGeometry();
    const auto shellId = m_file.m_brep->read<KyDAIObjectId>(KyIfcAttribute::Outer);
    const auto& shell = add<KyIfcBrShell>(shellId, m_file.getParent()->id());
    forEachMember(shell.faceIds(), [&](KyDAIObjectId face) { readFace(face, shellId); });
}

void TopologyReader::readFace(KyDAIObjectId id, KyDAIObjectId shell) {
    if (known<KyIfcBrFace>(id))
        return;
    auto& face = add<KyIfcBrFace>(id, shell);

    Envelope envelope(face.surface());
    forEachMember(face.boundIds(), [&](KyDAIObjectId bound) { readLoop(bound, id, envelope); });

    // Failure is checked before the surface is touched, so a failed envelope is never applied.
    if (envelope.hasFailed())
        throw KyError(KyResult::EnvelopeFailed);
    if (envelope.collectsCurves())
        envelope.resetEnvelope(*face.surface(), kEnvelopeMargin);
}

void TopologyReader::readLoop(KyDAIObjectId id, KyDAIObjectId face, Envelope& envelope) {
    // A loop met again keeps its objects and its first owner, but its curves must still count
    // towards the envelope of the face now being read.
    const auto* loop = known<KyIfcBrLoop>(id);
    if (!loop) {
        forEachMember(add<KyIfcBrLoop>(id, face).coedgeIds(),
                      [&](KyDAIObjectId coedge) { readCoedge(coedge, id, envelope); });
    } else if (envelope.collectsCurves()) {
        const KyArray<KyDAIObjectId> coedges = loop->coedgeIds();
        for (const KyDAIObjectId coedge : coedges)
            enclose(required(known<KyIfcBrCoedge>(coedge)), envelope);
    }
}

void TopologyReader::readCoedge(KyDAIObjectId id, KyDAIObjectId bound, Envelope& envelope) {
    if (const auto* coedge = known<KyIfcBrCoedge>(id)) {
        // The coedge's edge was registered when the coedge was first read, so only its curve is
        // needed now.
        enclose(*coedge, envelope);
    } else {
        const auto& added = add<KyIfcBrCoedge>(id, bound);
        readEdge(added.read<KyDAIObjectId>(KyIfcAttribute::EdgeElement), id, envelope);
    }
}

void TopologyReader::readEdge(KyDAIObjectId id, KyDAIObjectId coedge, Envelope& envelope) {
    auto* edge = known<KyIfcBrEdge>(id);
    if (edge) {
        // An edge shared by two coedges ends with two owners: the first from add(), the second
        // from here.
        edge->addOwner(coedge);
    } else {
        edge = &add<KyIfcBrEdge>(id, coedge);
        for (const KyIfcAttribute end : {KyIfcAttribute::EdgeStart, KyIfcAttribute::EdgeEnd}) {
            const auto vertex = edge->read<KyDAIObjectId>(end);
            // A vertex keeps the first edge that reached it as its owner. If an edge starts and
            // ends at one vertex, the second pass finds what the first added.
            if (!known<KyIfcBrVertex>(vertex))
                add<KyIfcBrVertex>(vertex, id);
        }
    }
    // An edge without a curve is passed over here, whereas one reached again through a known
    // coedge throws NotCreated.
    if (envelope.collectsCurves() && edge->curve())
        enclose(*edge, envelope);
}

void TopologyReader::enclose(const KyIfcBrCoedge& coedge, Envelope& envelope) const {
    if (!envelope.collectsCurves())
        return;
    const auto* edge = static_cast<const KyIfcBrEdge*>(coedge.edge());
    if (!edge || !edge->curve())
        throw KyError(KyResult::NotCreated);
    enclose(*edge, envelope);
}

void TopologyReader::enclose(const KyIfcBrEdge& edge, Envelope& envelope) const {
    envelope.addCurve(*edge.curve());
    // An unbounded curve does not show where the edge stops, so the edge's two vertices are added
    // as points. They are registered by then, because readEdge() adds them before it encloses the
    // edge.
    if (!edge.curve()->interval().isBounded()) {
        envelope.addPoint(required(edge.startVertex()).point());
        envelope.addPoint(required(edge.endVertex()).point());
    }
}

} // namespace KyIfc
