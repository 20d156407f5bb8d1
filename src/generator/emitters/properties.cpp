// The run-time properties: a class for each attribute, and a builder for each entity that has any.

#include <algorithm>

#include "generator/emitters.h"

namespace generator {
namespace {

// Templates for what a property class derives from, and for what that takes beyond the attribute.
struct Base {
    const char* type;
    const char* arguments;
};

constexpr const char* kAccessorPair =
    ",\nstatic_cast<Getter>(&$Class$::get$Name$), static_cast<Setter>(&$Class$::set$Name$)";
constexpr const char* kGetter = ",\nstatic_cast<Getter>(&$Class$::get$Name$)";
constexpr const char* kInverseGetter = ",\nstatic_cast<Getter>(&$Class$::getInv$Name$)";

Base baseOf(const Attribute& attribute, const Class& bound) {
    switch (attribute.kind) {
    case Kind::String:
        return {bound.isRooted ? "ScalarProperty<$Type$, KyString>" : "ScalarProperty<$Type$>", kAccessorPair};
    case Kind::Enumeration: return {"EnumerationProperty", ",\n\"$name$\", &$Named$TypeProvider::instance()"};
    case Kind::Select: return {"SelectProperty", ""};
    case Kind::Aggregate:
    case Kind::SelectAggregate:
    case Kind::NestedList: return {"ArrayProperty<$Type$>", kGetter};
    default: return {"ScalarProperty<$Type$>", kAccessorPair};
    }
}

Base baseOf(const Inverse& inverse) {
    return {inverse.isSet ? "ArrayProperty<KyArray<KyDAIObjectId>>" : "ScalarProperty<KyDAIObjectId>", kInverseGetter};
}

// Prints `pattern` for each property class that is not written by hand.
void emitGenerated(Code& out, const Class& bound, std::string_view pattern) {
    const auto emit = [&](const HasHoles& attribute, const Base& base, const char* clause) {
        out.emit(pattern, attribute, {{"Base", fill(base.type, attribute)},
                                      {"arguments", fill(base.arguments, attribute)},
                                      {"category", bound.isRooted ? bound.name : ""},
                                      {"clause", clause}});
    };
    for (const Attribute& attribute : bound.attributes)
        emit(attribute, baseOf(attribute, bound), "");
    for (const Inverse& inverse : bound.inverses) {
        if (!inverse.isCollection)
            emit(inverse, baseOf(inverse), "INVERSE ");
    }
}

std::string header(const Binding& binding) {
    Code classes;
    for (const Class& bound : binding.classes) {
        emitGenerated(classes, bound, R"cpp(
            // $clause$$declaration$
            struct $Class$$Name$Property : $Base$ {
                KY_PROPERTY_CLASS;
            };
        )cpp");
    }
    return fill(R"cpp(
        //
        // Every property class. See brisane/properties/property.h for what they have in common.

        #pragma once

        #include "brisane/properties/attribute_properties.h"
        #include "brisane/properties/collection_properties.h"
        #include "host/sdai/values/select.h"
        #include "host/umbrane/ifc_guid.h"

        namespace KyBrisane {

        $classes$

        } // namespace KyBrisane
    )cpp", {}, {{"classes", classes.text()}});
}

void define(Code& out, const Class& bound) {
    emitGenerated(out, bound, R"cpp(
        KyRxMemberPtr $Class$$Name$Property::createObject(const KyRxObject* owner) {
            return createProperty<$Base$>(
                PropertyOf{owner, &$Class$::g_pDesc, "$Name$", "$category$"}$arguments$);
        }
    )cpp");

    constexpr const char* kPublish = "publish(builder, $Class$$Name$Property::createObject(builder.owner()));";
    out.emit(R"cpp(
        [[gnu::cold]] void construct$Class$Members(KyRxMemberCollectionBuilder& builder, void*) {
            $attributes$
            $inverses$
        }
    )cpp", bound, {{"attributes", each(bound.attributes, kPublish)}, {"inverses", each(bound.inverses, kPublish)}});
}

std::vector<const Class*> publishing(std::span<const Class> classes) {
    std::vector<const Class*> found;
    for (const Class& bound : classes) {
        if (bound.declaresAny())
            found.push_back(&bound);
    }
    std::ranges::sort(found, {}, &Class::name);
    return found;
}

std::string source(const std::vector<const Class*>& classes, const Code& definitions) {
    return fill(R"cpp(
        $includeClasses$

        #include "brisane/properties/all.h"
        #include "brisane/properties/entity_members.h"

        namespace KyBrisane {

        $definitions$

        } // namespace KyBrisane
    )cpp", {}, {{"includeClasses", each(classes, R"(#include "brisane/entities/$Class$.h")")},
                {"definitions", definitions.text()}});
}

} // namespace

void emitProperties(const OutputFolder& folder, const Binding& binding, std::size_t sourceCount) {
    folder.write("brisane/properties/all.h", header(binding));

    for (std::size_t index = 0; index < sourceCount; ++index) {
        const std::vector<const Class*> classes = publishing(shareOf(binding.classes, index, sourceCount));
        Code definitions;
        for (const Class* bound : classes)
            define(definitions, *bound);
        folder.write("brisane/properties/properties_" + std::to_string(index + 1) + ".cpp",
                     source(classes, definitions));
    }

    const std::vector<const Class*> classes = publishing(binding.classes);
    Code attachment;
    attachment.emit(R"cpp(
        $builders$

        void attachMemberConstructors() {
            $attach$
        }
    )cpp", {}, {
        {"builders", each(classes, "void construct$Class$Members(KyRxMemberCollectionBuilder& builder, void*);")},
        {"attach", each(classes, "kyrxSetMemberConstructor($Class$::g_pDesc, construct$Class$Members, nullptr);")},
    });
    folder.write("brisane/properties/attachment.cpp", source(classes, attachment));
}

} // namespace generator
