// What a module implements so that its bodies can be walked. Clients use handles.h instead.
//
// A file owns all its entities, which live as long as it does and share its thread.
//
// Every `next` goes round a ring. It sets `current` to the entity after `current`, or after
// `start` when `current` is null, or to the first when both are. After the last comes the first
// again, so a walk ends when it is back at its start or is given null.
//
// An operation that has a body here is optional, and that body is the answer of a module that
// does not offer it.

#pragma once

#include <cstdint>

#include "host/alloc/export.h"
#include "host/ge/nurb_curve.h"
#include "host/ge/nurb_surface.h"
#include "host/root/errors.h"

class KyIBrBrep;
class KyIBrCoedge;
class KyIBrComplex;
class KyIBrEdge;
class KyIBrFace;
class KyIBrFile;
class KyIBrLoop;
class KyIBrShell;
class KyIBrVertex;

class KY_EXPORT KyIBrEntity {
public:
    virtual ~KyIBrEntity();

    virtual bool isSameAs(const KyIBrEntity* other) const { return other == this; }
    virtual bool isOutOfDate() const { return false; }
    virtual bool isWalkable() const { return true; }

    // Null from the file itself.
    virtual KyIBrFile* file() const = 0;

    virtual bool isReadOnly() const { return true; }

    virtual KyResult measureLength(double&) const { return kNotOffered; }
    virtual KyResult measureArea(double&) const { return kNotOffered; }
    virtual KyResult measureVolume(double&) const { return kNotOffered; }
    virtual KyResult measureDistance(const KyGePoint3d&, double&) const { return kNotOffered; }
    virtual KyResult findCentroid(KyGePoint3d&) const { return kNotOffered; }
    virtual KyResult findCorners(KyGePoint3d&, KyGePoint3d&) const { return kNotOffered; }
    virtual KyResult findNearest(const KyGePoint3d&, KyGePoint3d&) const { return kNotOffered; }
    virtual KyResult encloses(const KyGePoint3d&, bool&) const { return kNotOffered; }

    virtual std::uint32_t tag() const { return 0; }
    virtual KyResult findPlacement(KyGeFrame&) const { return kNotOffered; }

private:
    static constexpr KyResult kNotOffered = KyResult::NotImplemented;
};

class KY_EXPORT KyIBrFile : public KyIBrEntity {
public:
    ~KyIBrFile() override;

    // Rings of everything of one kind that the file holds.
    virtual void next(const KyIBrComplex* start, KyIBrComplex*& current) const = 0;
    virtual void next(const KyIBrEdge* start, KyIBrEdge*& current) const = 0;
    virtual void next(const KyIBrFace* start, KyIBrFace*& current) const = 0;
    virtual void next(const KyIBrShell* start, KyIBrShell*& current) const = 0;
    virtual void next(const KyIBrVertex* start, KyIBrVertex*& current) const = 0;
    virtual void next(const KyIBrBrep* start, KyIBrBrep*& current) const = 0;

    // How many entities the module could not present.
    virtual unsigned numOmitted() const { return 0; }
};

class KY_EXPORT KyIBrBrep : public KyIBrEntity {
public:
    ~KyIBrBrep() override;

    // Whether the geometry has to be moved by `findPlacement` to be where the body is.
    virtual bool isDisplaced() const { return false; }
};

// One connected lump of a body.
class KY_EXPORT KyIBrComplex : public KyIBrEntity {
public:
    ~KyIBrComplex() override;

    virtual void next(const KyIBrShell* start, KyIBrShell*& current) const = 0;
};

class KY_EXPORT KyIBrShell : public KyIBrEntity {
public:
    ~KyIBrShell() override;

    virtual KyIBrComplex* complex() const = 0;
    virtual void next(const KyIBrFace* start, KyIBrFace*& current) const = 0;

    // How many shells lie round this one.
    virtual unsigned depth() const { return 0; }
};

class KY_EXPORT KyIBrFace : public KyIBrEntity {
public:
    ~KyIBrFace() override;

    // Without a surface these answer false or null. The caller owns the copy.
    virtual bool surfaceAsNurb(KyGeNurbSurface& result) const = 0;
    [[nodiscard]] virtual KyGeSurface* copySurface() const = 0;
    virtual bool findSurfaceType(KyGe::EntityId& result) const = 0;

    // Whether the normal of the surface points out of the body.
    virtual bool agreesWithSurface() const = 0;

    virtual KyIBrShell* shell() const = 0;
    virtual void next(const KyIBrLoop* start, KyIBrLoop*& current) const = 0;

    virtual bool hasColor() const { return false; }
    virtual bool hasOpacity() const { return false; }
    virtual bool hasMaterial() const { return false; }
    virtual bool hasTexture() const { return false; }
    virtual bool hasHatching() const { return false; }
    virtual bool hasMesh() const { return false; }
    virtual bool isHidden() const { return false; }
    virtual bool isTwoSided() const { return false; }
    virtual bool isHighlighted() const { return false; }
    virtual std::uint32_t layer() const { return 0; }
};

class KY_EXPORT KyIBrLoop : public KyIBrEntity {
public:
    ~KyIBrLoop() override;

    virtual KyIBrFace* face() const = 0;
    virtual void next(const KyIBrCoedge* start, KyIBrCoedge*& current) const = 0;
    virtual void next(const KyIBrVertex* start, KyIBrVertex*& current) const = 0;

    // The path of a coedge in space, and in the parameters of the surface as (u, v, 0).
    virtual void findPath(const KyIBrCoedge* coedge, KyGeNurbCurve3d& result) const = 0;
    virtual void findParameterPath(const KyIBrCoedge* coedge, KyGeNurbCurve3d& result) const = 0;
    virtual bool hasParameterPaths() const { return false; }
    virtual void findParameterBox(KyGeParameterBox& result) const = 0;
    virtual bool isHole() const = 0;

    // Whether the loop, as `next` goes round it, runs from the start of the coedge's edge to its
    // end.
    virtual bool agreesWith(const KyIBrCoedge* coedge) const = 0;

    virtual bool touches(const KyIBrVertex* vertex) const = 0;
};

// One use of an edge by a loop.
class KY_EXPORT KyIBrCoedge : public KyIBrEntity {
public:
    ~KyIBrCoedge() override;

    virtual KyIBrEdge* edge() const = 0;
    virtual KyIBrLoop* loop() const = 0;

    // The ring of all uses of the same edge.
    virtual void next(const KyIBrCoedge* start, KyIBrCoedge*& current) const = 0;
};

class KY_EXPORT KyIBrEdge : public KyIBrEntity {
public:
    ~KyIBrEdge() override;

    virtual KyIBrVertex* startVertex() const = 0;
    virtual KyIBrVertex* endVertex() const = 0;

    // Without a curve these answer None, NoGeometry, null or false. The caller owns a copy.
    virtual KyGe::EntityId curveType() const = 0;
    virtual KyResult copyCurve(KyGeCurve3d*& result) const = 0;
    [[nodiscard]] virtual KyGeCurve3d* copyCurve() const = 0;
    virtual bool curveAsNurb(KyGeNurbCurve3d& result) const = 0;

    // Whether the curve runs from the start vertex to the end vertex.
    virtual bool agreesWithCurve() const = 0;

    virtual void next(const KyIBrCoedge* start, KyIBrCoedge*& current) const = 0;

    virtual bool hasColor() const { return false; }
    virtual bool isHidden() const { return false; }
    virtual bool isHighlighted() const { return false; }
};

class KY_EXPORT KyIBrVertex : public KyIBrEntity {
public:
    ~KyIBrVertex() override;

    virtual KyGePoint3d point() const = 0;

    // Rings of what meets at the vertex.
    virtual void next(const KyIBrEdge* start, KyIBrEdge*& current) const = 0;
    virtual void next(const KyIBrLoop* start, KyIBrLoop*& current) const = 0;
    virtual void next(const KyIBrFace* start, KyIBrFace*& current) const = 0;
};
