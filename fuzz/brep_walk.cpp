/*
 * Walks each advanced B-rep of a model from the body down to the vertices and evaluates the curves
 * and surfaces on the way. Most results are dropped, since the point is that the calls can be made
 * at all; the one claim checked is that a use of an edge leads back to it. A KyError ends the walk
 * of one B-rep, while a failed claim aborts the process.
 */
#include "brep_walk.h"

#include "fuzzer.h"
#include "host/faskel/topology.h"
#include "shellwright/adaptor/br_file.h"

namespace {

void evaluate(const KyGeCurve3d& curve) {
    KyGePoint3d end;
    curve.hasStartPoint(end);
    curve.hasEndPoint(end);
    curve.pointAt(0.5);
}

void evaluate(const KyGeSurface& surface) {
    surface.pointAt(0.5, 0.5);
    surface.normalAt(0.5, 0.5);
    surface.isClosedInU(KyGeContext::gTol);
    surface.isClosedInV(KyGeContext::gTol);
}

void walk(KyBrEdge edge) {
    edge.startVertex().point();
    edge.endVertex().point();
    edge.agreesWithCurve();
    if (const auto curve = edge.curve())
        evaluate(*curve);
    // Evaluated only if the conversion succeeds; a curve without a NURBS form is passed over.
    if (KyGeNurbCurve3d nurb; edge.implementation().curveAsNurb(nurb))
        evaluate(nurb);
    for (const KyBrCoedge coedge : edge.coedges())
        require(coedge.edge() == edge, "a use of an edge leads back to it");
}

void walk(KyBrLoop loop) {
    loop.face();
    for (const KyBrCoedge coedge : loop.coedges()) {
        loop.agreesWith(coedge);
        coedge.loop();
        coedge.edge();
    }
    for (const KyBrVertex vertex : loop.vertices())
        vertex.point();
}

void walk(KyBrFace face) {
    face.shell().complex();
    face.agreesWithSurface();
    if (const auto surface = face.surface())
        evaluate(*surface);
    if (KyGeNurbSurface nurb; face.implementation().surfaceAsNurb(nurb))
        evaluate(nurb);
    for (const KyBrLoop loop : face.loops())
        walk(loop);
}

void walk(KyBrBrep body) {
    for (const KyBrComplex complex : body.complexes()) {
        for (const KyBrShell shell : complex.shells()) {
            for (const KyBrFace face : shell.faces())
                walk(face);
        }
    }
    // Reaches the faces a second time, now straight from the body instead of through complexes and
    // shells.
    for (const KyBrFace face : body.faces())
        face.shell();
    for (const KyBrEdge edge : body.edges())
        walk(edge);
}

} // namespace

void walkBreps(const KyDAI::Model& model) {
    using namespace KyIfc;
    for (KyDAI::ApplicationInstance* instance : model.instances()) {
        auto* brep = compoundOf<KyIfcAdvancedBrep>(instance);
        if (!brep)
            continue;
        // Inside the loop, so that a refused B-rep does not keep the following ones from being
        // walked. Other exceptions are not caught here.
        try {
            KyIfcBrFile file(brep);
            file.initContainer();
            walk(KyBrBrep(file));
        } catch (const KyError&) {
            // The described answer to a B-rep that makes no sense.
        }
    }
}
