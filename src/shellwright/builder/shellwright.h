// The builder that writes what it has collected into a model, as one IfcAdvancedBrep. See
// host/brepbuilder/builder_interface.h for how a body is described to it.
//
// Edges may be segments, polylines and ellipse arcs. Their ends become the vertices: each end, in
// the order of the edges, takes the first vertex that lies within 1e-8 of it, or else becomes a
// new one. A curve that ends within 1e-8 of where it starts, and goes farther from there than
// that, is closed: both its ends take the vertex of its start, and it is written as its whole
// ellipse, or as a polyline that comes back to its first point. An arc is otherwise written
// between two vertices, however small its angle. Ends that a loop joins are made one vertex where
// the validator counts them joined (within 1e-10); a loop whose ends are still not one vertex, such
// as two ends 4e-9 apart of which only one lies within reach of an earlier vertex, is written as it
// stands, open, and `getValidationErrors` lists it. Any surface with a bounded envelope will do,
// and is written as a B-spline surface. All faces, of whichever shell, go into one closed shell.
//
// It holds a reference to its model, which owns whatever is written, and shares the model's thread.

#pragma once

#include <memory>

#include "host/brepbuilder/builder_base.h"
#include "host/brepbuilder/validator.h"
#include "host/umbrane/ifc_entity.h"
#include "host/umbrane/ifc_file.h"

namespace KyIfc {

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
    //                     no shell; a curve has no ends; a point of a polyline is not finite; a
    //                     segment's direction or its length overflows, or it is too short to
    //                     have a way; a curve ends within 1e-8 of its start and goes no farther,
    //                     or ends farther away and yet at the vertex where it starts; the
    //                     geometry refuses the NURBS form of a surface, as that of a
    //                     plane whose corner overflows or of a bounded empty NURBS surface; an
    //                     instance refuses a value
    //   EmptyList         a loop has no coedges, a face no loops, or there is no face
    //   WrongKind         an edge has another kind of curve
    //   CannotBeWritten   a surface cannot be had as a NURBS surface, or its knots, as written,
    //                     break IFC's rules for a B-spline; or the model makes no IfcAdvancedBrep
    //   NoVertexAtPoint   a curve ends at no finite point; no one vertex lies within 1e-8 of every
    //                     end that loops join to one another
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
    void joinEnds();
    KyDAIObjectId findIfcVertex(unsigned end) const;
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
    KyVector<unsigned> m_endVertices; // Of each collected edge, at its start and at its end.
};

} // namespace KyIfc
