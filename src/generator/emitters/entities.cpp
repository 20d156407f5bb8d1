// The entity classes: their headers, their members, and the files that their definitions go into.

#include <array>

#include "generator/emitters.h"

namespace generator {
namespace {

// In the order in which a header shows them.
constexpr std::array kClassEmitters = {&kRuntime, &kAccessors, &kAttributes, &kInstances, &kStep};

std::string includeOf(std::string_view header) {
    return "#include \"" + std::string(header) + '"';
}

std::string headerOf(const Class& bound) {
    return "brisane/entities/" + bound.name + ".h";
}

std::string includeClass(const Class& bound) {
    return includeOf(headerOf(bound));
}

std::string lineage(const Class& bound) {
    return bound.supertype ? bound.name + " < " + lineage(*bound.supertype) : bound.name;
}

std::string classHeader(const Class& bound) {
    Code operations;
    for (const ClassEmitter* emitter : kClassEmitters)
        emitter->declare(operations, bound);

    const auto includeNamed = [](const std::string& named) {
        return includeOf("brisane/valuetypes/" + named + ".h");
    };
    return fill(R"cpp(
        //
        // $lineage$
        //
        // See brisane/entities/entity.h for what all entity classes have in common.

        #pragma once

        $includeBase$
        $includeNamed$

        namespace KyBrisane {

        // $abstract$ENTITY $Class$
        class KY_EXPORT $Class$ : public $Base$ {
        public:
            $operations$

        $protected$
            $members$
        };

        } // namespace KyBrisane
    )cpp", bound, {
        {"lineage", lineage(bound)},
        {"includeBase", bound.supertype ? includeClass(*bound.supertype) : includeOf("brisane/entities/entity.h")},
        {"includeNamed", each(bound.namedTypes, includeNamed)},
        {"abstract", bound.isAbstract ? "ABSTRACT " : ""},
        {"operations", operations.text()},
        {"protected", bound.attributes.empty() ? "" : "protected:"},
        {"members", each(bound.attributes, "$Member$ $member$$initializer$;")},
    });
}

std::string classSources(std::span<const Class> classes) {
    Code definitions;
    for (const Class& bound : classes) {
        definitions.emit("// ---- $Class$ ----", bound);
        for (const ClassEmitter* emitter : kClassEmitters)
            emitter->define(definitions, bound);
    }

    const auto includeSupport = [](const ClassEmitter* emitter) { return includeOf(emitter->support); };
    return fill(R"cpp(
        $includeClasses$

        $includeSupport$

        namespace KyBrisane {

        using KyDAI::InverseSlot;
        using KyIfc::KyIfcAttribute;
        using KyIfc::KyIfcEntityType;

        $definitions$

        } // namespace KyBrisane
    )cpp", {}, {
        {"includeClasses", each(classes, includeClass)},
        {"includeSupport", each(kClassEmitters, includeSupport)},
        {"definitions", definitions.text()},
    });
}

} // namespace

void emitEntities(const OutputFolder& folder, const Binding& binding, std::size_t sourceCount) {
    for (const Class& bound : binding.classes)
        folder.write(headerOf(bound), classHeader(bound));

    folder.write("brisane/entities/all.h", fill(R"cpp(
        //
        // Every entity class. Including only those that are used compiles faster.

        #pragma once

        $includes$
    )cpp", {}, {{"includes", each(binding.classes, includeClass)}}));

    for (std::size_t index = 0; index < sourceCount; ++index)
        folder.write("brisane/entities/entities_" + std::to_string(index + 1) + ".cpp",
                     classSources(shareOf(binding.classes, index, sourceCount)));
}

} // namespace generator
