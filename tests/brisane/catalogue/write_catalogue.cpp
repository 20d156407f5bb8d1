// Writes the lists that catalogue.h declares into the file that it is given. It shares nothing with
// the binding's generator but the parser.

#include <fstream>
#include <string>

#include "support/schema_walk.h"

namespace {

using express::EntityDecl;
using express::TypeDecl;
using express::TypeRef;

// Includes the comma that separates fields, so the next part of a row can follow directly.
std::string quoted(const std::string& text) {
    return '"' + text + "\", ";
}

bool isSelect(const TypeRef& type) {
    return type.type && type.type->kind == TypeDecl::Kind::Select;
}

std::string classRow(const std::string& name) {
    return '{' + quoted(name) + name + "::desc, " + name + "::rxInit, " + name + "::rxUninit, &" +
           name + "::g_pExpEntityDef, HasCreateObject<" + name + ">, HasAnyCreateObject<" + name +
           ">},\n";
}

// Covers only what the entity declares itself; inherited attributes get their rows from the
// supertype that declares them. ListValues, a list of selects, yields three rows: getListValues,
// listValues and getListValuesWrapperArray.
std::string accessorRows(const EntityDecl& entity) {
    std::string rows;
    const auto add = [&](const std::string& role, const std::string& attribute,
                         const std::string& function) {
        rows += "{Role::" + role + ", " + quoted(entity.name) + quoted(attribute) +
                quoted(function) + "call<&" + entity.name + "::" + function + ">},\n";
    };

    for (const express::ExplicitAttribute& attribute : entity.explicitAttributes) {
        const std::string& name = attribute.name;
        // Only the first letter changes, so DayComponent gives dayComponent.
        const std::string accessor = express::toLower(name.front()) + name.substr(1);
        const TypeRef& type = express::resolved(attribute.type);
        // A select attribute has a single accessor, whose wrapper serves for reading and writing,
        // so the rows for getters and setters are skipped.
        if (isSelect(type)) {
            add("Select", name, accessor);
            continue;
        }
        add("Getter", name, "get" + name);
        if (!type.element)
            add("Setter", name, "set" + name);
        else
            add("Aggregate", name, accessor);
        if (type.element && isSelect(*type.element))
            add("WrapperArrayGetter", name, "get" + name + "WrapperArray");
    }
    for (const express::InverseAttribute& inverse : entity.inverseAttributes)
        add("InverseGetter", inverse.name, "getInv" + inverse.name);
    return rows;
}

// For IfcValue and IfcLabel the row holds test<IfcValue, &IfcValue::isIfcLabel> and set<IfcValue,
// &IfcValue::setIfcLabel>. A member missing from the wrapper therefore stops the compilation of
// the written file.
std::string wrapperRow(const std::string& select, const std::string& member) {
    const std::string arguments = '<' + select + ", &" + select;
    return '{' + quoted(select) + quoted(member) + select + "::createEmptySelect, test" +
           arguments + "::is" + member + ">, set" + arguments + "::set" + member + ">},\n";
}

// The array is static, so the returned span stays valid after the call. It takes its size from the
// rows, of which there must be at least one, as an array cannot be empty.
std::string list(const std::string& type, const std::string& function, const std::string& rows) {
    return "std::span<const " + type + "> " + function + "() {\nstatic constexpr " + type +
           " kRows[] = {\n" + rows + "};\nreturn kRows;\n}\n";
}

} // namespace

// Exits with 2 for a wrong number of arguments and with 1 if the file could not be written, so
// that a build step can stop on either.
int main(int argc, char** argv) {
    if (argc != 2)
        return 2;

    std::string classes, accessors, wrapperMembers, providers;
    for (const EntityDecl& entity : samples::schema().entities) {
        classes += classRow(entity.name);
        accessors += accessorRows(entity);
    }
    for (const TypeDecl& type : samples::schema().types) {
        if (type.kind != TypeDecl::Kind::Defined)
            providers += '{' + quoted(type.name) + "schemaType<" + type.name + "TypeProvider>},\n";
        for (const TypeRef* member : express::flattenedMembers(type))
            wrapperMembers += wrapperRow(type.name, samples::nameOf(*member));
    }

    std::ofstream output(argv[1]);
    output << "#include \"brisane/catalogue/calls.h\"\n"
           << "namespace catalogue {\nusing namespace KyBrisane;\n"
           << list("Class", "classes", classes) << list("Accessor", "accessors", accessors)
           << list("WrapperMember", "wrapperMembers", wrapperMembers)
           << list("Provider", "providers", providers) << "}\n";
    // Flushing before the test brings out errors that buffering would hide until the stream is
    // destroyed. A file that failed to open is caught here as well.
    return output.flush() ? 0 : 1;
}
