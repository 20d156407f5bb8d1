// The commands that deal with whole files.

#include <iostream>
#include <map>
#include <vector>

#include "host/sdai/step/loader.h"
#include "host/sdai/step/saver.h"
#include "kyhost/commands.h"

namespace kyhost {

KyDAI::ModelPtr load(const std::string& file) {
    std::vector<std::string> warnings;
    KyDAI::ModelPtr model = KyDAI::loadModel(file, SdaiAccessMode::ReadOnly, &warnings);
    // Warnings go to standard error, so that standard output holds only what the command prints.
    for (const std::string& warning : warnings)
        std::cerr << warning << '\n';
    return model;
}

void info(KyHost&, Arguments arguments) {
    const KyDAI::ModelPtr model = load(arguments[0]);
    const KyDAI::SchemaPtr schema = model->underlyingSchema();

    // One slot for each entity of the schema, addressed by the entity's index, so a single pass
    // over the instances counts them without looking up names.
    std::vector<std::size_t> counts(schema->entities().size());
    for (const KyDAI::ApplicationInstance* instance : model->instances())
        ++counts[instance->getInstanceType()->index()];

    // The map puts the names in alphabetical order, whatever order the schema lists them in.
    // Entities without instances are left out.
    std::map<std::string_view, std::size_t> byName;
    for (const KyDAI::EntityPtr& entity : schema->entities()) {
        if (counts[entity->index()] > 0)
            byName.emplace(entity->declaredName(), counts[entity->index()]);
    }

    std::cout << "schema: " << model->header().schemaName.view() << '\n'
              << "instances: " << model->instanceCount() << '\n';
    for (const auto& [name, count] : byName)
        std::cout << name << ' ' << count << '\n';
}

void copy(KyHost&, Arguments arguments) {
    // The temporary model pointer lives until saveModel returns, so the model stays loaded while
    // it is written.
    KyDAI::saveModel(*load(arguments[0]), arguments[1]);
}

} // namespace kyhost
