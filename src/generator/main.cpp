// Writes the C++ of the binding at build time.

#include <exception>
#include <iostream>
#include <string>

#include "express/parser.h"
#include "generator/emitters.h"
#include "generator/special_cases.h"

int main(int argc, char** argv) {
    using namespace generator;
    // The program's own name and five arguments.
    if (argc != 6) {
        std::cerr << "usage: brisane_generator SCHEMA DATA_FOLDER OUTPUT_FOLDER SOURCE_COUNT "
                     "PROPERTY_SOURCE_COUNT\n";
        return 2;
    }

    try {
        // Not const, since the schema's name is replaced in it at the end.
        std::string text = readFile(argv[1]);
        const std::filesystem::path data = argv[2];
        const OutputFolder folder(argv[3]);
        // Text that is not a number makes std::stoul throw, which ends in the handler below with
        // exit code 1.
        const std::size_t sourceCount = std::stoul(argv[4]);
        const std::size_t propertySourceCount = std::stoul(argv[5]);

        const express::Schema schema = express::parse(text);
        const Binding binding(schema, {readFile(data / "skipped_entity_types.txt"),
                                       readFile(data / "skipped_attributes.txt")});

        emitUmbrane(folder, binding);
        emitValueTypes(folder, binding);
        emitEntities(folder, binding, sourceCount);
        emitProperties(folder, binding, propertySourceCount);
        // Changes `text` in place, so it has to come last: nameOffset counts from the start of the
        // text as it was parsed. A name of four characters gives way to the seven of BRISANE, and
        // all that follows moves by three.
        emitModule(folder, binding,
                   text.replace(schema.nameOffset, schema.name.size(), kModuleSchemaName));
        return 0;
    } catch (const std::exception& error) {
        // Files written before the failure stay in the output folder.
        std::cerr << "brisane_generator: " << error.what() << '\n';
        return 1;
    }
}
