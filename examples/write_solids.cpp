// Writes a small IFC project with two solids on its site, a unit cube and a cylinder:
//
//     write_solids OUT
//
// Brisane's typed classes make the project; Shellwright writes the solids into the same model.

#include <exception>
#include <iostream>
#include <random>
#include <string>

#include "brisane/entities/IfcAxis2Placement3D.h"
#include "brisane/entities/IfcBuildingElementProxy.h"
#include "brisane/entities/IfcCartesianPoint.h"
#include "brisane/entities/IfcGeometricRepresentationContext.h"
#include "brisane/entities/IfcLocalPlacement.h"
#include "brisane/entities/IfcProductDefinitionShape.h"
#include "brisane/entities/IfcProject.h"
#include "brisane/entities/IfcRelAggregates.h"
#include "brisane/entities/IfcRelContainedInSpatialStructure.h"
#include "brisane/entities/IfcSIUnit.h"
#include "brisane/entities/IfcShapeRepresentation.h"
#include "brisane/entities/IfcSite.h"
#include "brisane/entities/IfcUnitAssignment.h"
#include "host/faskel/topology.h"
#include "host/ge/cylinder.h"
#include "host/ge/line.h"
#include "host/ge/plane.h"
#include "host/sdai/step/saver.h"
#include "host/startup/ky_host.h"
#include "shellwright/builder/shellwright.h"

using namespace KyBrisane;

namespace {

// The solids. A loop runs counter-clockwise about the normal of its surface, and a face is
// reversed if that normal points into the solid.

constexpr bool kAlong = false;
// These two are given as Coedge::reversed, so that an outline reads as a list of directions.
constexpr bool kAgainst = true;
constexpr KyGeVector3d kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};

// One use of an edge by a loop. The edge itself is added once, and its id is repeated in each
// outline that borders on it.
struct Coedge {
    BrepId edge;
    bool reversed;
};

// Adds a face with a single loop. The outline must be in the order in which the loop runs, each
// coedge starting where the one before it ends, because the coedges are added just as they are
// listed.
void addFace(KyIBrepBuilder& builder, BrepId shell, const KyGeSurface& surface, bool reversed,
             std::initializer_list<Coedge> outline) {
    const BrepId loop = builder.addLoop(builder.addFace(&surface, reversed, shell));
    for (const Coedge& coedge : outline)
        builder.addCoedge(loop, coedge.edge, coedge.reversed);
}

// Adds the twelve edges first, four along each axis, and then six faces that share them by id.
// Each edge therefore serves two faces, which is what joins the faces into a closed shell.
void describeCube(KyIBrepBuilder& builder) {
    // edges[a][i][j] runs along axis a, at i on the next axis and at j on the one after.
    constexpr KyGeVector3d kAxes[] = {kX, kY, kZ, kX, kY};
    BrepId edges[3][2][2];
    for (int a = 0; a < 3; ++a) {
        for (const int i : {0, 1}) {
            for (const int j : {0, 1}) {
                // For a = 2 the indices a + 1 and a + 2 reach the repeated X and Y at the end of
                // kAxes. With i = 1 and j = 0 the edge then starts at (1, 0, 0) and ends at (1, 0,
                // 1).
                const KyGePoint3d start = KyGePoint3d::at(kAxes[a + 1] * i + kAxes[a + 2] * j);
                const KyGeLineSeg3d segment(start, start + kAxes[a]);
                edges[a][i][j] = builder.addEdge(&segment);
            }
        }
    }

    // Two faces lie across each axis. Their planes look along it, so the nearer is reversed.
    const BrepId shell = builder.addShell(builder.addComplex());
    for (int a = 0; a < 3; ++a) {
        // The edges have only three rows, unlike kAxes, so here the index has to wrap. In u the
        // last index is the position on axis a, and in v it is the first, which is why `at`
        // changes places in the outline below.
        const auto& u = edges[(a + 1) % 3];
        const auto& v = edges[(a + 2) % 3];
        for (const int at : {0, 1}) {
            const KyGeFrame frame(KyGePoint3d::at(kAxes[a] * at), kAxes[a], kAxes[a + 1]);
            // The outline is the same for both faces of an axis, since it follows the normal of
            // the plane and not that of the face. For a = 2 and at = 1 it runs (0, 0, 1), (1, 0,
            // 1), (1, 1, 1), (0, 1, 1) and back. The edge between the first two is also used along
            // its direction by the face at y = 0, but that face is reversed, so the two uses are
            // opposed as seen from outside.
            addFace(builder, shell, KyGePlaneSurface(frame, {{0, 1}, {0, 1}}), at == 0,
                    {{u[0][at], kAlong},
                     {v[at][1], kAlong},
                     {u[1][at], kAgainst},
                     {v[at][0], kAgainst}});
        }
    }
}

// Three edges are enough: the two rims, and a seam where the side surface meets itself. With
// radius 1 and height 2 the seam runs from (1, 0, 0) to (1, 0, 2).
void describeCylinder(KyIBrepBuilder& builder, double radius, double height) {
    const KyGeFrame base({0, 0, 0}, kZ, kX);
    const KyGeFrame top({0, 0, height}, kZ, kX);
    const KyGeEllipArc3d baseCircle(base, radius, radius);
    const KyGeEllipArc3d topCircle(top, radius, radius);
    const KyGeLineSeg3d seamLine(base.pointAt(radius, 0), top.pointAt(radius, 0));
    const BrepId baseRim = builder.addEdge(&baseCircle);
    const BrepId topRim = builder.addEdge(&topCircle);
    const BrepId seam = builder.addEdge(&seamLine);

    // The bounds of both end planes, in coordinates about the axis: just large enough to hold the
    // circle, so -1 to 1 each way for radius 1.
    const KyGeParameterBox square{{-radius, radius}, {-radius, radius}};
    const BrepId shell = builder.addShell(builder.addComplex());
    // The loop goes round the base, up the seam, back round the top and down the seam. The seam
    // stands in it twice, in opposite directions; without both uses the loop would not close.
    addFace(builder, shell, KyGeCylinderSurface(base, radius, {0, height}), false,
            {{baseRim, kAlong}, {seam, kAlong}, {topRim, kAgainst}, {seam, kAgainst}});
    // The plane of the base looks along Z, into the solid, so the face is reversed. Its rim still
    // runs along, as a loop goes by the normal of the surface.
    addFace(builder, shell, KyGePlaneSurface(base, square), true, {{baseRim, kAlong}});
    addFace(builder, shell, KyGePlaneSurface(top, square), false, {{topRim, kAlong}});
}

// Answers the IfcAdvancedBrep.
template <class Describe>
KyDAIObjectId writeSolid(KyDAI::Model* model, Describe describe) {
    // One builder serves one solid. Only the id leaves the function, and it is read in the same
    // expression that finishes the builder, while the temporary pointers still hold the object.
    KyIfc::KyShellwright builder(BrepType::Solid, model);
    describe(builder);
    return KyIfc::KyIfcAdvancedBrep::cast(builder.finish().get())->id();
}

// The project round them.

// 128 random bits, as IFC spells them.
KyIfcGUID newGlobalId() {
    constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";
    std::random_device random;
    // The first of the 22 characters has only four choices, 2 bits, and the other 21 have 6 bits
    // each: 2 + 21 * 6 = 128. Both 4 and 64 divide the range of the generator, so the remainders
    // are evenly spread.
    std::string text(1, kDigits[random() % 4]);
    while (text.size() < KyIfcGUID::kLength)
        text += kDigits[random() % 64];
    return text.c_str();
}

// Serves any class that has both a global id and a name. Every call draws a new id, so no two
// objects are given the same one on purpose.
template <class Rooted>
KySmartPtr<Rooted> addNamed(KyDAI::Model* model, const char* name) {
    auto object = Rooted::createObject(model);
    object->setGlobalId(newGlobalId());
    object->setName(name);
    return object;
}

// Sets the location alone. With axis and reference direction left out, IFC takes Z and X, so the
// axes are only shifted and not turned.
KySmartPtr<IfcAxis2Placement3D> addAxes(KyDAI::Model* model, const KyGePoint3d& origin) {
    const auto point = IfcCartesianPoint::createObject(model);
    point->coordinates().setArray({origin.x, origin.y, origin.z});
    auto axes = IfcAxis2Placement3D::createObject(model);
    axes->setLocation(point->id());
    return axes;
}

// Without a parent the id stays unset, and the placement is then relative to the world coordinates
// of the context.
KyDAIObjectId addPlacement(KyDAI::Model* model, const KyGePoint3d& origin,
                           KyDAIObjectId relativeTo = {}) {
    const auto placement = IfcLocalPlacement::createObject(model);
    placement->setPlacementRelTo(relativeTo);
    placement->relativePlacement().setIfcAxis2Placement3D(addAxes(model, origin).get());
    return placement->id();
}

KyDAIObjectId addUnits(KyDAI::Model* model) {
    const auto addUnit = [model](IfcUnitEnum type, IfcSIUnitName name) {
        const auto unit = IfcSIUnit::createObject(model);
        unit->setUnitType(type);
        unit->setName(name);
        KyDAI::Select select = IfcUnit::createEmptySelect();
        // The IfcUnit is a temporary that writes through to `select`, and it is `select` that
        // carries the unit out of the lambda.
        IfcUnit(select).setIfcNamedUnit(unit.get());
        return select;
    };
    const auto assignment = IfcUnitAssignment::createObject(model);
    // These units give the plain numbers of this example their size: the cube is one metre wide,
    // and angles are in radians.
    assignment->units().setArray({addUnit(IfcUnitEnum::LENGTHUNIT, IfcSIUnitName::METRE),
                                  addUnit(IfcUnitEnum::PLANEANGLEUNIT, IfcSIUnitName::RADIAN)});
    return assignment->id();
}

KyDAIObjectId addContext(KyDAI::Model* model) {
    const auto context = IfcGeometricRepresentationContext::createObject(model);
    context->setContextType("Model");
    context->setCoordinateSpaceDimension(3);
    // In the length unit of the project, so points within 1e-8 metres of each other count as the
    // same.
    context->setPrecision(1e-8);
    context->worldCoordinateSystem().setIfcAxis2Placement3D(addAxes(model, {}).get());
    return context->id();
}

// Works from the inside out, as each object refers to the one before it by id: the solid goes into
// the body, the body into the shape, and the shape into the product. The context has to be the one
// that the project lists.
KyDAIObjectId addProduct(KyDAI::Model* model, const char* name, KyDAIObjectId context,
                         KyDAIObjectId placement, KyDAIObjectId solid) {
    const auto body = IfcShapeRepresentation::createObject(model);
    body->setContextOfItems(context);
    body->setRepresentationIdentifier("Body");
    body->setRepresentationType("AdvancedBrep");
    body->items().setArray({solid});
    const auto shape = IfcProductDefinitionShape::createObject(model);
    shape->representations().setArray({body->id()});

    const auto product = addNamed<IfcBuildingElementProxy>(model, name);
    product->setObjectPlacement(placement);
    product->setRepresentation(shape->id());
    return product->id();
}

void addProject(KyDAI::Model* model) {
    const auto project = addNamed<IfcProject>(model, "Solids");
    const KyDAIObjectId context = addContext(model);
    project->representationContexts().setArray({context});
    project->setUnitsInContext(addUnits(model));

    const auto site = addNamed<IfcSite>(model, "Site");
    // The site has no parent placement; the products are placed relative to it, so moving the site
    // moves them too.
    const KyDAIObjectId ground = addPlacement(model, {});
    site->setObjectPlacement(ground);
    // The site is tied to the project by a relationship object of its own, and not by an attribute
    // of either. The products are tied to the site in the same way below.
    const auto sites = addNamed<IfcRelAggregates>(model, "Sites");
    sites->setRelatingObject(project->id());
    sites->relatedObjects().setArray({site->id()});

    const KyDAIObjectId cube = writeSolid(model, describeCube);
    const KyDAIObjectId cylinder =
        writeSolid(model, [](KyIBrepBuilder& builder) { describeCylinder(builder, 1, 2); });

    const auto contents = addNamed<IfcRelContainedInSpatialStructure>(model, "Contents");
    contents->setRelatingStructure(site->id());
    // Both solids are described about their own origin, and only the placements set them apart.
    // The cube takes up x from 0 to 1; the cylinder of radius 1, moved by 3, takes up x from 2 to
    // 4.
    contents->relatedElements().setArray(
        {addProduct(model, "Cube", context, addPlacement(model, {}, ground), cube),
         addProduct(model, "Cylinder", context, addPlacement(model, {3, 0, 0}, ground), cylinder)});
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_solids OUT\n";
        return 2;
    }
    try {
        // Made inside the try block, so that a failure to start the host is also reported. It
        // comes before the model and so outlives it.
        const KyHost host({.modules = {"Brisane", "Shellwright"}});
        const KyDAI::ModelPtr model = KyDAI::Model::createObject("solids", "BRISANE");
        addProject(model.get());
        KyDAI::saveModel(*model, argv[1]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
