// The command that walks solids.

#include <iostream>
#include <set>
#include <stdexcept>

#include "kyhost/commands.h"
#include "shellwright/adaptor/br_file.h"

namespace kyhost {
namespace {

// Whatever is met more than once is counted once.
struct Census {
    // Sets drop duplicates: a plain cube gives 6 faces, 6 loops, 24 coedges, 12 edges and 8
    // vertices, since two coedges share each edge.
    std::set<KyBrFace> faces;
    std::set<KyBrLoop> loops;
    std::set<KyBrCoedge> coedges;
    std::set<KyBrEdge> edges;
    std::set<KyBrVertex> vertices;

    void add(const KyBrFace& face) {
        faces.insert(face);
        for (const KyBrLoop loop : face.loops()) {
            // A loop met before has already had its coedges, edges and vertices added, so it is
            // not walked again.
            if (!loops.insert(loop).second)
                continue;
            for (const KyBrCoedge coedge : loop.coedges()) {
                const KyBrEdge edge = coedge.edge();
                coedges.insert(coedge);
                edges.insert(edge);
                // An edge that closes on itself has the same vertex at both ends and adds just
                // one.
                vertices.insert({edge.startVertex(), edge.endVertex()});
            }
        }
    }
};

void printCensus(KyDAI::ApplicationInstance* brep) {
    KyIfc::KyIfcBrFile file(KyIfc::compoundOf<KyIfc::KyIfcAdvancedBrep>(brep));
    // The walk below needs the objects that this call makes; the file stays in scope because it
    // owns what the handles refer to.
    file.initContainer();

    Census census;
    for (const KyBrComplex complex : KyBrBrep(file).complexes()) {
        for (const KyBrShell shell : complex.shells()) {
            for (const KyBrFace face : shell.faces())
                census.add(face);
        }
    }
    // Printed after the whole walk, so a solid that fails part way leaves no line on standard
    // output.
    std::cout << '#' << brep->id().number() << " faces " << census.faces.size() << " loops "
              << census.loops.size() << " coedges " << census.coedges.size() << " edges "
              << census.edges.size() << " vertices " << census.vertices.size() << '\n';
}

} // namespace

// One that cannot be walked is reported, and does not keep the others from it.
void breps(KyHost& host, Arguments arguments) {
    host.load("Shellwright");
    const KyDAI::ModelPtr model = load(arguments[0]);

    int failures = 0;
    for (KyDAI::ApplicationInstance* instance : model->instances()) {
        if (!instance->isKindOf("IfcAdvancedBrep"))
            continue;
        // Only KyError is counted and passed over; another kind of exception ends the command.
        try {
            printCensus(instance);
        } catch (const KyError& error) {
            ++failures;
            std::cerr << arguments[0] << ": #" << instance->id().number() << ": " << error.what()
                      << " (error " << static_cast<int>(error.code()) << ")\n";
        }
    }
    // Thrown after the last instance, so the other counts are already printed when the command
    // fails.
    if (failures > 0)
        throw std::runtime_error(arguments[0] + ": " + std::to_string(failures) +
                                 " of its B-reps could not be walked");
}

} // namespace kyhost
