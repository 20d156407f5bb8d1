/*
 * Forwards each operation of a handle to the module's object behind it and wraps the answer.
 * Single neighbours come back as new handles, sets of them as rings, and geometry as copies that
 * the caller owns. Every call passes through implementation(), and so through the null test in
 * entity().
 */
#include "host/br/handles.h"

// The one place where a null handle is caught. The cast in KyBrHandle::implementation relies on
// the handle's constructor, which accepts only a pointer to its own interface.
const KyIBrEntity& KyBrEntity::entity() const {
    if (!m_entity)
        throw KyError(KyResult::ObjectMissing);
    return *m_entity;
}

KyGePoint3d KyBrVertex::point() const {
    return implementation().point();
}

KyBrVertex KyBrEdge::startVertex() const {
    // If the module answers null, the result is a null handle, which throws only when it is used.
    return KyBrVertex(implementation().startVertex());
}

KyBrVertex KyBrEdge::endVertex() const {
    return KyBrVertex(implementation().endVertex());
}

KyBrRing<KyBrCoedge, KyIBrEdge> KyBrEdge::coedges() const {
    // ringOf dereferences the handle, so a null edge throws here and not when the loop over the
    // ring starts. The ring's second parameter is the kind of object walked from, which sets this
    // ring apart from the coedges of a loop.
    return ringOf<KyBrCoedge>();
}

std::unique_ptr<KyGeCurve3d> KyBrEdge::curve() const {
    // The unique_ptr takes over the copy and deletes it.
    return std::unique_ptr<KyGeCurve3d>(implementation().copyCurve());
}

bool KyBrEdge::agreesWithCurve() const {
    return implementation().agreesWithCurve();
}

KyBrEdge KyBrCoedge::edge() const {
    return KyBrEdge(implementation().edge());
}

KyBrLoop KyBrCoedge::loop() const {
    return KyBrLoop(implementation().loop());
}

KyBrFace KyBrLoop::face() const {
    return KyBrFace(implementation().face());
}

KyBrRing<KyBrCoedge, KyIBrLoop> KyBrLoop::coedges() const {
    return ringOf<KyBrCoedge>();
}

KyBrRing<KyBrVertex, KyIBrLoop> KyBrLoop::vertices() const {
    return ringOf<KyBrVertex>();
}

bool KyBrLoop::agreesWith(const KyBrCoedge& coedge) const {
    // Tests both handles: a null coedge throws as well, before the module is asked.
    return implementation().agreesWith(&coedge.implementation());
}

KyBrShell KyBrFace::shell() const {
    return KyBrShell(implementation().shell());
}

KyBrRing<KyBrLoop, KyIBrFace> KyBrFace::loops() const {
    return ringOf<KyBrLoop>();
}

std::unique_ptr<KyGeSurface> KyBrFace::surface() const {
    return std::unique_ptr<KyGeSurface>(implementation().copySurface());
}

bool KyBrFace::agreesWithSurface() const {
    return implementation().agreesWithSurface();
}

KyBrComplex KyBrShell::complex() const {
    return KyBrComplex(implementation().complex());
}

KyBrRing<KyBrFace, KyIBrShell> KyBrShell::faces() const {
    return ringOf<KyBrFace>();
}

KyBrRing<KyBrShell, KyIBrComplex> KyBrComplex::shells() const {
    return ringOf<KyBrShell>();
}

KyBrRing<KyBrComplex, KyIBrFile> KyBrBrep::complexes() const {
    return ringOf<KyBrComplex>();
}

KyBrRing<KyBrFace, KyIBrFile> KyBrBrep::faces() const {
    // Goes straight from the file to its faces, without a walk through complexes and shells.
    return ringOf<KyBrFace>();
}

KyBrRing<KyBrEdge, KyIBrFile> KyBrBrep::edges() const {
    return ringOf<KyBrEdge>();
}
