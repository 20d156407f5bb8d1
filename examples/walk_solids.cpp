// Prints the corners of every face of every advanced B-rep in a model:
//
//     walk_solids FILE

#include <exception>
#include <iostream>

#include "host/sdai/step/loader.h"
#include "host/startup/ky_host.h"
#include "shellwright/adaptor/br_file.h"

namespace {

void printCorners(const KyBrLoop& loop) {
    for (const KyBrCoedge coedge : loop.coedges()) {
        const KyBrEdge edge = coedge.edge();
        // Takes the end of the edge at which the loop enters it. For an edge from A to B that is A
        // if the loop runs along it and B if it runs against it, so each coedge prints one corner
        // and the shared ones are not repeated.
        const KyGePoint3d corner =
            (loop.agreesWith(coedge) ? edge.startVertex() : edge.endVertex()).point();
        std::cout << " (" << corner.x << ' ' << corner.y << ' ' << corner.z << ')';
    }
}

void walkSolids(const char* path) {
    // The host outlives the model, which is declared after it.
    const KyHost host({.modules = {"Brisane", "Shellwright"}});
    const KyDAI::ModelPtr model = KyDAI::loadModel(path, SdaiAccessMode::ReadOnly);

    for (KyDAI::ApplicationInstance* instance : model->instances()) {
        if (!instance->isKindOf("IfcAdvancedBrep"))
            continue;
        KyIfc::KyIfcBrFile solid(KyIfc::compoundOf<KyIfc::KyIfcAdvancedBrep>(instance));
        // Fills the container before anything is walked; the KyBrBrep below is made from it.
        solid.initContainer();

        std::cout << '#' << instance->id().number() << '\n';
        for (const KyBrFace face : KyBrBrep(solid).faces()) {
            std::cout << "  face";
            for (const KyBrLoop loop : face.loops())
                printCorners(loop);
            std::cout << '\n';
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: walk_solids FILE\n";
        return 2;
    }
    try {
        walkSolids(argv[1]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
