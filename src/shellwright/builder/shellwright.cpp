// The builder object and the course of `finish`. Edges and faces have files of their own.

#include "shellwright/builder/shellwright.h"

#include "host/faskel/topology.h"
#include "host/root/rx_class.h"
#include "host/sdai/model/repository.h"
#include "shellwright/builder/new_entity.h"

namespace KyIfc {
namespace {

using Attribute = KyIfcAttribute;

// A new IfcAdvancedBrep in `model`, and its compound.
KySmartPtr<KyIfcAdvancedBrep> createAdvancedBrepCompound(KyDAI::Model* model) {
    if (!model)
        throw KyError(KyResult::NoModel);
    auto compound = kyrxCreate<KyIfcAdvancedBrep>();

    // A compound's class is named for its entity, behind the library's two letters.
    const KyAnsiString entityName(KyIfcAdvancedBrep::desc()->name().mid(2));
    const KyIfcEntityPtr entity = createEntity(*model, entityName.view());
    if (!entity)
        throw KyError(KyResult::CannotBeWritten);
    // Appended before `finish` puts Outer, so a failure there leaves a brep without its shell in
    // the model.
    model->appendEntityInstance(entity);
    entity->setCompound(compound);
    return compound;
}

} // namespace

KyShellwrightValidator::~KyShellwrightValidator() = default;

// The validator is bound to `this` and works within 1e-10, a hundred times finer than the 1e-8 of
// `vertexTolerance`.
KyShellwright::KyShellwright(BrepType type, KyDAI::ModelPtr target)
    : KyBrepBuilderBase(type), validator(KyGeTol(1e-10, 1e-10), this), model(std::move(target)) {}

// Delegating gives the copy a validator bound to itself; the null model lasts only until the
// assignment below.
KyShellwright::KyShellwright(const KyShellwright& other) : KyShellwright(other.getType(), nullptr) {
    *this = other;
}

// The validator stays with this builder; its findings come along in the base.
KyShellwright& KyShellwright::operator=(const KyShellwright& other) {
    KyBrepBuilderBase::operator=(other);
    ifcFile = other.ifcFile;
    model = other.model;
    vertexEntities = other.vertexEntities;
    vertexPoints = other.vertexPoints;
    vertexTolerance = other.vertexTolerance;
    return *this;
}

KyShellwright::~KyShellwright() = default;

KyRxObjectPtr KyShellwright::finish() {
    validator.validate();
    chooseModel();
    createVertices();

    // Holds one identifier for each edge, in the order of `arrBldEdges`, since `createEdgeLoop`
    // looks edges up by position: a coedge on edge 1 takes `edgeIds.at(1)`. Skipping an edge here
    // would shift all later ones.
    KyArray<KyDAIObjectId> edgeIds;
    for (const BldEdge& edge : arrBldEdges())
        edgeIds.push_back(createEdge(&edge));
    const KyDAIObjectId shell = createShell(edgeIds);

    const auto brep = createAdvancedBrepCompound(model.get());
    NewEntity(*model, brep->entity()).put(Attribute::Outer, shell);
    keepResult(brep);
    return brep;
}

void KyShellwright::chooseModel() {
    // True at most on the first `finish` of a builder without a model. The model made here is
    // kept, so a later call takes the other branch and adds its brep to the same model.
    if (!model) {
        const auto repository = KyDAI::Repository::createObject();
        repository->createModel("default", "IFC4");
        ifcFile = kyrxCreate<KyIfcFile>();
        ifcFile->initialize(repository);
        model = ifcFile->getModel(SdaiAccessMode::ReadWrite);
        if (!model)
            throw KyError(KyResult::NoModel);
    } else if (!model->getEntityDefinition("ifcadvancedbrep")) {
        throw KyError(KyResult::InvalidInput);
    }
    if (model->mode() != SdaiAccessMode::ReadWrite)
        throw KyError(KyResult::InvalidInput);
}

void KyShellwright::createVertices() {
    generateVerticesPoints(vertexPoints);
    joinEnds();
    const KyArray<KyGePoint3d>& points = vertexPoints;
    // Sized only once both calls above have run, so that there is a place for each point they
    // leave. The loop fills each place anew, and entities of an earlier `finish` are replaced.
    vertexEntities.resize(points.size());
    for (unsigned i = 0; i < points.size(); ++i) {
        if (!points[i].isFinite())
            throw KyError(KyResult::NoVertexAtPoint);
        const KyDAIObjectId point = createPoint(points[i]);
        NewEntity vertex(*model, "ifcvertexpoint");
        vertex.append();
        vertexEntities[i] = vertex.put(Attribute::VertexGeometry, point).entity();
    }
}

KyDAIObjectId KyShellwright::createShell(const KyArray<KyDAIObjectId>& edgeIds) {
    if (arrBldShells().empty())
        throw KyError(KyResult::InvalidInput);
    // Appended before its faces are made. If one of them throws, the shell stays in the model
    // without CfsFaces.
    NewEntity closedShell(*model, "ifcclosedshell");
    const KyDAIObjectId id = closedShell.append();

    KyArray<KyDAIObjectId> faces;
    // The shells of all complexes share one list: two shells of 6 and 4 faces give a closed shell
    // of 10. A shell that no complex names is not written.
    for (const BldComplex& complex : arrBldComplexes()) {
        for (const BrepId shell : complex.getShellIds()) {
            for (const BrepId face : arrBldShells().at(shell).getFacesIds())
                faces.push_back(createBoundedFace(arrBldFaces().at(face), edgeIds));
        }
    }
    closedShell.putMembers(Attribute::CfsFaces, faces);
    return id;
}

// Loops are collected about the normal of the surface, and IFC wants them about that of the face.
// The Orientation of its bounds turns those of a reversed face round.
KyDAIObjectId KyShellwright::createBoundedFace(const BldFace& face,
                                               const KyArray<KyDAIObjectId>& edgeIds) {
    // `createFace` gives back an instance that is filled but not yet appended; its bounds follow
    // once they exist.
    NewEntity advancedFace(*model, createFace(&face));
    const KyDAIObjectId id = advancedFace.append();

    KyArray<KyDAIObjectId> bounds;
    for (const BrepId loop : face.getLoopsIds()) {
        // `bounds` is empty only for the first loop, so the first loop of a face becomes its outer
        // bound, whatever its shape. The order in which loops were added therefore matters.
        NewEntity bound(*model, bounds.empty() ? "ifcfaceouterbound" : "ifcfacebound");
        bound.put(Attribute::Orientation, !face.getFaceIsReversed());
        bound.put(Attribute::Bound, createEdgeLoop(*getLoop(loop), edgeIds));
        bounds.push_back(bound.append());
    }
    advancedFace.putMembers(Attribute::Bounds, bounds);
    return id;
}

KyDAIObjectId KyShellwright::createEdgeLoop(const BldLoop& loop,
                                            const KyArray<KyDAIObjectId>& edgeIds) {
    // Appended only after its list is put, unlike the shell and the face: a loop without coedges
    // throws EmptyList and is itself never appended.
    NewEntity edgeLoop(*model, "ifcedgeloop");
    KyArray<KyDAIObjectId> coedges;
    coedges.reserve(loop.getArrCoedges().size());
    for (const BrepId edge : loop.getArrCoedges()) {
        NewEntity coedge(*model, "ifcorientededge");
        // The push at the end of the body makes `coedges.size()` the index of the current coedge:
        // on the third pass it is 2.
        coedge.put(Attribute::Orientation, !loop.isReversedCoedge(coedges.size()));
        coedge.put(Attribute::EdgeElement, edgeIds.at(edge));
        coedges.push_back(coedge.append());
    }
    return edgeLoop.putMembers(Attribute::EdgeList, coedges).append();
}

} // namespace KyIfc
