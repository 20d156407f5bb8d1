// What the host has to know of the schema: its two numberings, and the published name.

#include "generator/emitters.h"

namespace generator {
namespace {

// The text of one header, in which the $Name$ and $number$ of each entry make an enumerator: Name
// "X" with number "5" gives "X = 5,". The fixed underlying type is what lets a caller cast any
// other 32-bit integer to the enumeration, as the generated text promises.
std::string numberingHeader(const std::vector<NumberedName>& names, const std::string& type,
                            const std::string& purpose) {
    return fill(R"cpp(
        //
        // $purpose$
        // Any other integer may be passed too, and names nothing.

        #pragma once

        #include <cstdint>

        namespace KyIfc {

        enum class $Type$ : std::int32_t {
            $enumerators$
        };

        } // namespace KyIfc
    )cpp", {}, {{"purpose", purpose}, {"Type", type}, {"enumerators", each(names, "$Name$ = $number$,")}});
}

} // namespace

// Both numberings come ready from the binding and differ here only in type name and purpose, so a
// change to numberingHeader alters both headers.
void emitUmbrane(const OutputFolder& folder, const Binding& binding) {
    folder.write("host/umbrane/entity_type.h",
                 numberingHeader(binding.entityTypes, "KyIfcEntityType", "The number of each entity."));
    folder.write("host/umbrane/attribute.h",
                 numberingHeader(binding.attributeIdentifiers, "KyIfcAttribute",
                                 "The identifier of each attribute name, whichever entities have it."));
    // This is the published name, not kModuleSchemaName, which main writes into the schema text
    // for the module.
    folder.write("host/umbrane/published_schema.h", fill(R"cpp(
        #pragma once

        namespace KyIfc {

        // What other tools put into FILE_SCHEMA.
        inline constexpr const char* kPublishedSchemaName = "$name$";

        } // namespace KyIfc
    )cpp", {}, {{"name", binding.publishedName}}));
}

} // namespace generator
