// The handles with which a client walks a B-rep:
//
//     for (KyBrFace face : brep.faces())
//         for (KyBrLoop loop : face.loops())
//             for (KyBrCoedge coedge : loop.coedges())
//                 std::cout << coedge.edge().startVertex().point().x << '\n';
//
// A handle is one pointer and owns nothing: the file that it came from must outlive it, and all
// handles of a file belong to one thread at a time. A null handle throws KyError (ObjectMissing)
// from every operation but `isNull`; whatever the file's module throws passes through.

#pragma once

#include <compare>
#include <memory>

#include "host/br/interfaces.h"
#include "host/br/ring.h"

class KyBrCoedge;
class KyBrComplex;
class KyBrEdge;
class KyBrFace;
class KyBrLoop;
class KyBrShell;

class KY_EXPORT KyBrEntity {
public:
    bool isNull() const { return m_entity == nullptr; }

    // Handles of one entity are equal. The order means nothing, but lets them be keys.
    std::strong_ordering operator<=>(const KyBrEntity& other) const {
        return std::compare_three_way()(m_entity, other.m_entity);
    }
    bool operator==(const KyBrEntity&) const = default;

protected:
    explicit KyBrEntity(const KyIBrEntity* entity) : m_entity(entity) {}

    const KyIBrEntity& entity() const;

private:
    const KyIBrEntity* m_entity;
};

template <class Implemented>
class KyBrHandle : public KyBrEntity {
public:
    using Interface = Implemented;

    explicit KyBrHandle(const Interface* implementation = nullptr) : KyBrEntity(implementation) {}

    // The module's own object, for the operations that the handle does not repeat.
    const Interface& implementation() const { return static_cast<const Interface&>(entity()); }

protected:
    template <class Handle>
    KyBrRing<Handle, Interface> ringOf() const {
        return KyBrRing<Handle, Interface>(implementation());
    }
};

class KY_EXPORT KyBrVertex : public KyBrHandle<KyIBrVertex> {
public:
    using KyBrHandle::KyBrHandle;

    KyGePoint3d point() const;
};

class KY_EXPORT KyBrEdge : public KyBrHandle<KyIBrEdge> {
public:
    using KyBrHandle::KyBrHandle;

    KyBrVertex startVertex() const;
    KyBrVertex endVertex() const;
    KyBrRing<KyBrCoedge, KyIBrEdge> coedges() const;

    // A copy, or null. It may go on beyond the vertices.
    std::unique_ptr<KyGeCurve3d> curve() const;

    // Whether the curve runs from the start vertex to the end vertex.
    bool agreesWithCurve() const;
};

class KY_EXPORT KyBrCoedge : public KyBrHandle<KyIBrCoedge> {
public:
    using KyBrHandle::KyBrHandle;

    KyBrEdge edge() const;
    KyBrLoop loop() const;
};

class KY_EXPORT KyBrLoop : public KyBrHandle<KyIBrLoop> {
public:
    using KyBrHandle::KyBrHandle;

    KyBrFace face() const;
    KyBrRing<KyBrCoedge, KyIBrLoop> coedges() const;

    // Each vertex once, though not always in the direction of `coedges`.
    KyBrRing<KyBrVertex, KyIBrLoop> vertices() const;

    // Whether the loop runs from the start of the coedge's edge to its end.
    bool agreesWith(const KyBrCoedge& coedge) const;
};

class KY_EXPORT KyBrFace : public KyBrHandle<KyIBrFace> {
public:
    using KyBrHandle::KyBrHandle;

    KyBrShell shell() const;
    KyBrRing<KyBrLoop, KyIBrFace> loops() const;

    // A copy, or null.
    std::unique_ptr<KyGeSurface> surface() const;

    // Whether the normal of the surface points out of the body.
    bool agreesWithSurface() const;
};

class KY_EXPORT KyBrShell : public KyBrHandle<KyIBrShell> {
public:
    using KyBrHandle::KyBrHandle;

    KyBrComplex complex() const;
    KyBrRing<KyBrFace, KyIBrShell> faces() const;
};

class KY_EXPORT KyBrComplex : public KyBrHandle<KyIBrComplex> {
public:
    using KyBrHandle::KyBrHandle;

    KyBrRing<KyBrShell, KyIBrComplex> shells() const;
};

// A whole body.
class KY_EXPORT KyBrBrep : public KyBrHandle<KyIBrFile> {
public:
    using KyBrHandle::KyBrHandle;

    void set(const KyIBrFile* file) { *this = KyBrBrep(file); }

    KyBrRing<KyBrComplex, KyIBrFile> complexes() const;
    KyBrRing<KyBrFace, KyIBrFile> faces() const;
    KyBrRing<KyBrEdge, KyIBrFile> edges() const;
};
