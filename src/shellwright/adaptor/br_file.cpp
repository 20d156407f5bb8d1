/*
 * Owns the objects of one B-rep in a map for each topology type and serves the host's walks from
 * them. The reader fills the maps, and a state records whether that has not begun, was cut short
 * or is complete. Edge and face walks look up the successor of an identifier, so they keep no
 * position here.
 */
#include "shellwright/adaptor/br_file.h"

#include "shellwright/adaptor/br_body.h"
#include "shellwright/adaptor/br_edge.h"
#include "shellwright/adaptor/br_face.h"
#include "shellwright/adaptor/topology_reader.h"

namespace KyIfc {

KyIfcBrFile::KyIfcBrFile(KyIfcAdvancedBrep* brep)
    : KyIfcBrBase(brep, nullptr), m_brep(std::make_unique<KyIfcBrBrep>(brep, this)) {
    // The base was given null, so the file names itself here.
    m_file = this;
}

KyIfcBrFile::KyIfcBrFile(const KyIfcBrFile& other) : KyIfcBrFile(other.m_parent) {
    m_owners = other.m_owners;
    if (other.m_state == State::Read)
        initContainer();
}

KyIfcBrFile& KyIfcBrFile::operator=(const KyIfcBrFile& other) {
    if (this == &other)
        return *this;
    // Made before any member changes, so a failure here leaves the target as it was.
    m_brep = std::make_unique<KyIfcBrBrep>(other.m_parent, this);
    m_parent = other.m_parent;
    m_owners = other.m_owners;
    m_state = State::Unread;
    m_maps = {};
    if (other.m_state == State::Read)
        initContainer();
    return *this;
}

// Defined here because the header only declares KyIfcBrBrep, and unique_ptr needs the whole type
// to delete it.
KyIfcBrFile::~KyIfcBrFile() = default;

KyIfcBrFile::operator KyBrBrep() const {
    KyBrBrep brep;
    brep.set(this);
    return brep;
}

void KyIfcBrFile::initContainer() {
    // A face that a failure has left half built would pass for a known one.
    if (m_state == State::PartlyRead)
        m_maps = {};
    // Set before reading, so that an exception leaves this state behind and the next call clears
    // the maps.
    m_state = State::PartlyRead;
    TopologyReader(*this).read();
    m_state = State::Read;
}

KyIBrEntity* KyIfcBrFile::getBrEntity(KyDAIObjectId id, TopologyType kind) const {
    return mapOf(kind).find(id);
}

const EntityMap& KyIfcBrFile::mapOf(TopologyType kind) const {
    const auto index = static_cast<std::size_t>(kind);
    // The cast turns a negative kind into a huge index, so this one comparison catches it too.
    if (m_state == State::Unread || index >= m_maps.size())
        throw KyError_InvalidIndex();
    return m_maps[index];
}

template <class Object>
Object* KyIfcBrFile::successorInMap(const typename Object::Interface* start,
                                    const typename Object::Interface* current) const {
    const EntityMap& map = mapOf(Object::kKind);
    // A null start gives a null identifier and so the first entry; a start without a current
    // continues after the start, otherwise after the current one.
    const auto from = start ? adapted<Object>(current ? current : start).id() : KyDAIObjectId();
    return static_cast<Object*>(map.after(from));
}

void KyIfcBrFile::next(const KyIBrComplex*, KyIBrComplex*& current) const {
    current = m_brep->complex();
}

void KyIfcBrFile::next(const KyIBrEdge* start, KyIBrEdge*& current) const {
    current = successorInMap<KyIfcBrEdge>(start, current);
}

void KyIfcBrFile::next(const KyIBrFace* start, KyIBrFace*& current) const {
    current = successorInMap<KyIfcBrFace>(start, current);
}

void KyIfcBrFile::next(const KyIBrShell*, KyIBrShell*&) const {
    throwNotOffered();
}

void KyIfcBrFile::next(const KyIBrVertex*, KyIBrVertex*&) const {
    throwNotOffered();
}

void KyIfcBrFile::next(const KyIBrBrep*, KyIBrBrep*& current) const {
    current = m_brep.get();
}

} // namespace KyIfc
