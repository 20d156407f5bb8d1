// Loads a model, edits it through the typed classes and saves it:
//
//     edit_walls IN OUT

#include <exception>
#include <iostream>

#include "brisane/entities/IfcWall.h"
#include "host/sdai/step/loader.h"
#include "host/sdai/step/saver.h"
#include "host/startup/ky_host.h"

void editWalls(const char* in, const char* out) {
    // Declared before the model, so it is destroyed after it: the model is released while the
    // module is still loaded, also when an exception unwinds the function.
    const KyHost host; // Loads Brisane.hxm, and unloads it at the end.
    const KyDAI::ModelPtr model = KyDAI::loadModel(in);

    for (KyDAI::ApplicationInstance* instance : model->instances()) {
        if (const auto wall = KyBrisane::IfcWall::cast(instance)) {
            KyArray<KyDAIObjectId> openings;
            wall->getInvHasOpenings(openings);
            std::cout << wall->getGlobalId() << " has " << openings.size() << " opening(s)\n";

            wall->setPredefinedType(KyBrisane::IfcWallTypeEnum::SOLIDWALL);
            // Only a wall whose name is unset gets this one; an existing name is kept, whereas the
            // predefined type above is overwritten in every wall.
            if (!wall->testAttr("name"))
                wall->setName("Unnamed wall");
        }
    }
    // Reached only when the whole loop has succeeded, so an exception during the edits leaves OUT
    // untouched.
    KyDAI::saveModel(*model, out);
}

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: edit_walls IN OUT\n";
        return 2;
    }
    try {
        editWalls(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
