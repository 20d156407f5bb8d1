// What every B-rep builder offers: a client describes a body piece by piece, then calls `finish`.
//
// A complex holds shells, a shell faces, a face loops and a loop coedges, each of which is one use
// of an edge. Identifiers count from 0 for each kind of piece. The directions must agree:
//
//   - A face's first loop is its outer one and runs counter-clockwise about the surface's own
//     normal; its holes run clockwise. That holds for a reversed face too.
//   - A face is `reversed` when the surface's normal points into the body.
//   - A coedge is `reversed` when the loop runs against the edge's curve.
//
// A builder copies all geometry that it is given, and belongs to one thread at a time.

#pragma once

#include "host/alloc/alloc.h"
#include "host/brepbuilder/finding.h"
#include "host/ge/curve.h"
#include "host/ge/surface.h"
#include "host/root/errors.h"
#include "host/root/ky_array.h"
#include "host/root/rx_object.h"

class KyGeCurve2d;

enum class BrepType {
    Solid, // Every edge lies between two faces.
    Sheet, // An edge may be a border.
};

enum class BrepPiece { Complex, Shell, Face, Loop, Coedge, Edge, Vertex };

class KY_EXPORT KyIBrepBuilder : public KyAllocated {
public:
    virtual ~KyIBrepBuilder();

    virtual BrepType getType() const = 0;

    // Each answers the new piece's identifier; that of a coedge is its position in its loop. They
    // throw KyError (InvalidInput) for geometry that is null or cannot be copied and for an owner
    // that is finished, and KyError_InvalidIndex for an unknown identifier. A call that throws
    // adds nothing. The edge's path in the parameters of the surface is optional, and is not kept.
    virtual BrepId addCoedge(BrepId loop, BrepId edge, bool reversed = false,
                             const KyGeCurve2d* parameterCurve = nullptr) = 0;
    virtual BrepId addEdge(const KyGeCurve3d* curve, BrepId startVertex, BrepId endVertex) = 0;
    virtual BrepId addEdge(const KyGeCurve3d* curve) = 0;
    virtual BrepId addVertex(const KyGePoint3d& point) = 0;
    virtual BrepId addFace(const KyGeSurface* surface, bool reversed, BrepId shell) = 0;
    virtual BrepId addLoop(BrepId face) = 0;
    virtual BrepId addShell(BrepId complex) = 0;
    virtual BrepId addComplex() = 0;

    // Tagging pieces and leaving out bad faces are for the builders that can. Others decline.
    virtual KyResult setInitialTag(std::uint32_t) { return kDeclined; }
    virtual KyResult setTag(BrepPiece, BrepId, std::uint32_t) { return kDeclined; }
    virtual KyResult allowRemovalOfProblematicFaces() { return kDeclined; }

    virtual bool canAddGeometry() const = 0;

    // Each closes a piece to further additions, which nothing requires. Throws
    // KyError_InvalidIndex for an unknown identifier.
    virtual void finishComplex(BrepId complex) = 0;
    virtual void finishShell(BrepId shell) = 0;
    virtual void finishFace(BrepId face) = 0;
    virtual void finishLoop(BrepId loop) = 0;

    // What the last `finish` that succeeded answered; null before it.
    virtual KyRxObjectPtr getResult() const = 0;

    // Whether the builder takes such a surface as it is. It is no condition of `addFace`.
    virtual bool isPermittedSurfaceType(const KyGeSurface* surface) const = 0;

    virtual bool isResultAvailable() const = 0;
    virtual bool isValidEdgeId(BrepId edge) const = 0;
    virtual bool isValidComplexId(BrepId complex) const = 0;
    virtual bool isValidShellId(BrepId shell) const = 0;
    virtual bool isValidFaceId(BrepId face) const = 0;
    virtual bool isValidLoopId(BrepId loop) const = 0;
    virtual bool removedSomeFaces() const { return false; }

    // From now on an edge of no length is not a finding.
    virtual void setAllowShortEdges() = 0;

    // Flags and appearance, too, are for the builders that can keep them. Colours are 0xRRGGBB.
    virtual KyResult setFlag(BrepPiece, BrepId, std::uint32_t) { return kDeclined; }
    virtual KyResult setFacesMaterial(BrepId, const KyRxObject*) { return kDeclined; }
    virtual KyResult setFaceMaterialMapping(BrepId, const KyRxObject*) { return kDeclined; }
    virtual KyResult setEdgeColor(BrepId, std::uint32_t) { return kDeclined; }
    virtual KyResult setFaceColor(BrepId, std::uint32_t) { return kDeclined; }

    // Makes the body. What it answers and throws is the builder's own.
    virtual KyRxObjectPtr finish() = 0;

    // `finish` checks what was collected, unless that is switched off here. Its findings do not
    // stop it, and stand until the next `finish`.
    virtual void enableValidator(bool enable) = 0;
    virtual KyArray<BrepFinding> getValidationErrors() const = 0;

protected:
    KyIBrepBuilder() = default;
    KyIBrepBuilder(const KyIBrepBuilder&) = default;
    KyIBrepBuilder& operator=(const KyIBrepBuilder&) = default;

private:
    static constexpr KyResult kDeclined = KyResult::NotImplemented;
};
