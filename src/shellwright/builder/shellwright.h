// The builder that writes what it has collected into a model, as one IfcAdvancedBrep. See
// host/brepbuilder/builder_interface.h for how a body is described to it.
//
// Edges may be segments, polylines and ellipse arcs; their ends become the vertices, and ends
// within 1e-8 of each other are one. Any surface with a bounded envelope will do, and is written
// as a B-spline surface. All faces, of whichever shell, go into one closed shell.
//
// It holds a reference to its model, which owns whatever is written, and shares the model's thread.

#pragma once

#include <memory>

#include "host/brepbuilder/builder_base.h"
#include "host/brepbuilder/validator.h"
#include "host/umbrane/ifc_entity.h"
#include "host/umbrane/ifc_file.h"

namespace KyIfc {

class PointIndex;

class KY_EXPORT KyShellwrightValidator : public BrepBuilderValidator {
public:
    using BrepBuilderValidator::BrepBuilderValidator;
    ~KyShellwrightValidator() override;
};

class KY_EXPORT KyShellwright : public KyBrepBuilderBase {
public:
    // Without a model, `finish` makes one, "default" of the schema "IFC4", which the host then
    // keeps until it shuts down.
    KyShellwright(BrepType type, KyDAI::ModelPtr target);

    // A copy writes into the same model. Moving copies.
    KyShellwright(const KyShellwright& other);
    KyShellwright& operator=(const KyShellwright& other);
    ~KyShellwright() override;

    // True for a NURBS surface alone.
    bool isPermittedSurfaceType(const KyGeSurface* surface) const override;

    // Writes everything collected so far, anew on each call, and answers the KyIfcAdvancedBrep.
    // What was written before a failure stays in the model. Throws KyError:
    //
    //   NoModel           it has no model, and no schema module is loaded
    //   InvalidInput      the model is not open read-write or knows no IfcAdvancedBrep; there is
    //                     no shell; a curve has no ends; a point of a polyline is not finite; an
    //                     instance refuses a value
    //   EmptyList         a loop has no coedges, a face no loops, or there is no face
    //   WrongKind         an edge has another kind of curve
    //   CannotBeWritten   a surface cannot be had as a NURBS surface, or the model makes no
    //                     IfcAdvancedBrep
    //   NoVertexAtPoint   a curve ends at no finite point
    //   NotCreated        the model's schema lacks one of the other entities
    //
    // and KyError_NotThatKindOfClass for a model whose instances are not IFC entities.
    KyRxObjectPtr finish() override;

private:
    void chooseModel();
    void createVertices();
    KyDAIObjectId createShell(const KyArray<KyDAIObjectId>& edgeIds);
    KyDAIObjectId createBoundedFace(const BldFace& face, const KyArray<KyDAIObjectId>& edgeIds);
    KyDAIObjectId createEdgeLoop(const BldLoop& loop, const KyArray<KyDAIObjectId>& edgeIds);

    KyDAIObjectId createPoint(const KyGePoint3d& point);
    KyDAIObjectId createVector(const KyGePoint3d& ratios);
    void generateVerticesPoints(KyArray<KyGePoint3d>& points);
    KyDAIObjectId findIfcVertex(const KyGePoint3d& point) const;
    KyDAIObjectId createEdge(const BldEdge* edge);
    KyDAIObjectId createLine(const KyGeCurve3d& curve);
    KyDAIObjectId createEllipse(const KyGeCurve3d& curve);
    KyDAIObjectId createPolyline(const KyGeCurve3d& curve);

    KyIfcEntityPtr createFace(const BldFace* face);
    KyResult getGeSurface(const KyGeSurface& surface, KyGeSurface*& result) const;
    KyDAIObjectId createNurbSurface(const KyGeSurface* surface);

    KyShellwrightValidator validator;
    KyIfcFilePtr ifcFile;
    KyDAI::ModelPtr model;
    KyArray<KyIfcEntityPtr> vertexEntities; // One for each of vertexPoints.
    KyArray<KyGePoint3d> vertexPoints;
    KyGeTol vertexTolerance{1e-8, 1e-8};
    std::unique_ptr<PointIndex> m_vertexIndex; // Of vertexPoints; each `finish` makes it anew.
};

} // namespace KyIfc
