// What KyBrepBuilderBase keeps of each piece that was added. Values that only it can change; their
// copies share geometry, and so must stay on one thread.

#pragma once

#include <optional>

#include "host/brepbuilder/finding.h"
#include "host/ge/curve.h"
#include "host/ge/surface.h"
#include "host/root/ky_array.h"
#include "host/root/shared_ptr.h"

class KyBrepBuilderBase;

class BldEdge {
public:
    struct Vertices {
        BrepId start;
        BrepId end;
    };

    const KyGeCurve3d* getCurve() const { return m_curve.get(); }

    // None for an edge that was added by its curve alone.
    const std::optional<Vertices>& getVertices() const { return m_vertices; }

private:
    friend KyBrepBuilderBase;

    KySharedPtr<KyGeCurve3d> m_curve;
    std::optional<Vertices> m_vertices;
};

// A piece that lists other pieces.
class BldOwner {
protected:
    friend KyBrepBuilderBase;

    KyArray<BrepId> m_members;
    bool m_finished = false;
};

class BldLoop : public BldOwner {
public:
    // The edge of each coedge, in the order of the loop.
    const KyArray<BrepId>& getArrCoedges() const { return m_members; }

    // Throws KyError_InvalidIndex.
    bool isReversedCoedge(unsigned position) const { return m_reversed.at(position); }

private:
    friend KyBrepBuilderBase;

    KyArray<bool> m_reversed;
};

class BldFace : public BldOwner {
public:
    const KyGeSurface* getSurface() const { return m_surface.get(); }
    bool getFaceIsReversed() const { return m_reversed; }
    const KyArray<BrepId>& getLoopsIds() const { return m_members; }

private:
    friend KyBrepBuilderBase;

    KySharedPtr<KyGeSurface> m_surface;
    bool m_reversed = false;
};

class BldShell : public BldOwner {
public:
    const KyArray<BrepId>& getFacesIds() const { return m_members; }
};

class BldComplex : public BldOwner {
public:
    const KyArray<BrepId>& getShellIds() const { return m_members; }
};
