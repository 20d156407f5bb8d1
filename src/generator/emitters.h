// The emitters: one for each folder of the module, and one for Umbrane. They only print the
// binding. What the printed code does is in the hand-written functions that it calls.

#pragma once

#include <span>
#include <string_view>

#include "generator/binding.h"
#include "generator/code.h"
#include "generator/files.h"

namespace generator {

// Adds a group of operations to every entity class. See entities.cpp for the list of them.
struct ClassEmitter {
    std::string_view support; // The hand-written header that the definitions need.
    void (*declare)(Code& out, const Class& bound);
    void (*define)(Code& out, const Class& bound);
};

extern const ClassEmitter kRuntime;
extern const ClassEmitter kAccessors;
extern const ClassEmitter kAttributes;
extern const ClassEmitter kInstances;
extern const ClassEmitter kStep;

// The classes that go into the source file `index` of `count`, which compile side by side.
inline std::span<const Class> shareOf(std::span<const Class> classes, std::size_t index,
                                      std::size_t count) {
    const std::size_t first = classes.size() * index / count;
    return classes.subspan(first, classes.size() * (index + 1) / count - first);
}

// A header for each class, one for them all, and `sourceCount` files of definitions.
void emitEntities(const OutputFolder& folder, const Binding& binding, std::size_t sourceCount);

// One header, `sourceCount` files of definitions, and one that attaches the builders.
void emitProperties(const OutputFolder& folder, const Binding& binding, std::size_t sourceCount);

void emitValueTypes(const OutputFolder& folder, const Binding& binding);
void emitModule(const OutputFolder& folder, const Binding& binding, std::string_view schemaText);
void emitUmbrane(const OutputFolder& folder, const Binding& binding);

} // namespace generator
