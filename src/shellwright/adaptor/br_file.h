// Presents an IfcAdvancedBrep to the host's walkers (host/br/handles.h):
//
//     KyIfc::KyIfcBrFile file(KyIfc::compoundOf<KyIfc::KyIfcAdvancedBrep>(instance));
//     file.initContainer();
//     for (KyBrFace face : KyBrBrep(file).faces()) ...
//
// `initContainer` makes an object for the outer shell and for each face, face bound, oriented
// edge, edge curve and vertex point under it, and takes copies of the surfaces and curves. The
// rest is read from the model whenever it is asked for, except that a loop reads the vertices of
// its edges when a walk over them starts, and again only if its edge list changes; nothing is
// ever written. The topology is presented as it is, sound or not, and each ring holds an entity
// once, where it is first met.
// Each plane or cylinder is measured against all the curves round its face, shared or not.
//
// The file owns these objects. It holds no reference to the B-rep's compound or to the model,
// which must outlive it, and it is used on one thread at a time together with that model. The
// objects throw KyError: ObjectMissing for an instance that is gone, an unset reference or an
// argument that is not one of them, WrongKind for another attribute that is unset or of another
// kind. What the adaptor does not offer throws std::logic_error.

#pragma once

#include <array>
#include <memory>

#include "host/br/handles.h"
#include "shellwright/adaptor/br_base.h"
#include "shellwright/adaptor/entity_map.h"

namespace KyIfc {

namespace IfcBrContainer {

// A loop goes by the identifier of its IfcFaceBound, not of the IfcEdgeLoop.
enum class TopologyType { Shell = 0, Face = 1, Loop = 2, Coedge = 3, Edge = 4, Vertex = 5 };

} // namespace IfcBrContainer

class KyIfcBrBrep;

class KY_EXPORT KyIfcBrFile : public KyIfcBrBase<KyIfcAdvancedBrep>, public KyIBrFile {
public:
    explicit KyIfcBrFile(KyIfcAdvancedBrep* brep);

    // A copy has objects of its own. If `other` has read its B-rep, the copy reads it again, and
    // throws as `initContainer` does.
    KyIfcBrFile(const KyIfcBrFile& other);
    KyIfcBrFile& operator=(const KyIfcBrFile& other);
    ~KyIfcBrFile() override;

    operator KyBrBrep() const;

    // Must come before any walk. A later call replaces the shell's object, adds what is new and
    // keeps the others; after a failure it starts afresh. Throws KyError:
    //
    //   ObjectMissing    an instance is missing or not of the type that an advanced B-rep calls
    //                    for, or its geometry cannot be rebuilt (see host/faskel/geometry.h)
    //   WrongKind        an attribute does not hold a reference, or a list of them
    //   EmptyList        the shell has no faces, a face no bounds or a loop no edges
    //   NotCreated       an oriented edge without an edge or a curve, where a face's
    //                    place on its surface is taken from its edges
    //   EnvelopeFailed   the edges of a face have no finite place on its surface
    //
    // and KyError_NotThatKindOfClass for a curve in place of a surface, or the reverse.
    void initContainer();

    // Null if there is none. Throws KyError_InvalidIndex before `initContainer`.
    KyIBrEntity* getBrEntity(KyDAIObjectId id, IfcBrContainer::TopologyType kind) const;

    KyIBrFile* file() const override { return nullptr; }

    // Edges and faces come in the order of their identifiers, from the first whenever `start` is
    // null. Shells and vertices are not offered.
    void next(const KyIBrComplex* start, KyIBrComplex*& current) const override;
    void next(const KyIBrEdge* start, KyIBrEdge*& current) const override;
    void next(const KyIBrFace* start, KyIBrFace*& current) const override;
    void next(const KyIBrShell* start, KyIBrShell*& current) const override;
    void next(const KyIBrVertex* start, KyIBrVertex*& current) const override;
    void next(const KyIBrBrep* start, KyIBrBrep*& current) const override;

private:
    friend class TopologyReader;

    enum class State { Unread, PartlyRead, Read };

    const EntityMap& mapOf(IfcBrContainer::TopologyType kind) const;

    template <class Object>
    Object* successorInMap(const typename Object::Interface* start,
                           const typename Object::Interface* current) const;

    State m_state = State::Unread;
    std::array<EntityMap, 6> m_maps;
    std::unique_ptr<KyIfcBrBrep> m_brep;
};

} // namespace KyIfc
