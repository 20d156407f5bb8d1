// The enumerations, the select wrappers, the type providers of both, and the typed aggregates.

#include <set>

#include "generator/emitters.h"

namespace generator {
namespace {

// What declareProvider needs beyond the holes of the type itself: the base class of the provider
// and the schema type that it stands for.
const Holes kEnumerationProvider{{"Provider", "EnumItemTypeProvider"}, {"SchemaType", "EnumerationType"}};
const Holes kSelectProvider{{"Provider", "SelectTypeProvider"}, {"SchemaType", "SelectType"}};

// Fills one template from two sets of holes: $Named$ comes from the type, $Provider$ and
// $SchemaType$ from `provider`. A select with $Named$ "X" becomes class XTypeProvider, derived
// from KyDAI::SelectTypeProvider.
std::string declareProvider(const HasHoles& type, const Holes& provider) {
    return fill(R"cpp(
        class KY_EXPORT $Named$TypeProvider : public KyDAI::$Provider$ {
        public:
            KY_TYPE_PROVIDER($Named$TypeProvider, KyDAI::$SchemaType$);
        };
    )cpp", type, provider);
}

// The class name here has to match the one in declareProvider, since this macro call defines what
// that text declares.
constexpr const char* kDefineProvider = R"cpp(KY_DEFINE_TYPE_PROVIDER($Named$TypeProvider, "$named$"))cpp";

// The items get no numbers of their own, so C++ counts them on from Unset: the first is kUnset +
// 1, the second kUnset + 2. Their order therefore decides the integers that the generated select
// setters pass to storeItem.
std::string enumerationHeader(const Enumeration& enumeration) {
    return fill(R"cpp(
        #pragma once

        #include <cstdint>

        #include "brisane/valuetypes/type_provider.h"
        #include "host/sdai/values/enum.h"

        namespace KyBrisane {

        // TYPE $Named$ = ENUMERATION
        enum class $Named$ : std::int32_t {
            Unset = KyDAI::Enum::kUnset, // The attribute has no value.
            $items$
        };

        $provider$

        } // namespace KyBrisane
    )cpp", enumeration, {{"items", each(enumeration.items, "$Item$,")},
                         {"provider", declareProvider(enumeration, kEnumerationProvider)}});
}

// A template for the members of one kind.
auto onlyFor(Kind kind, const char* pattern) {
    // Captures by copy, because the returned function outlives this call. Only the pointer to the
    // pattern is copied, so the pattern itself must last as long; the callers pass literals. A
    // member of another kind yields an empty string.
    return [=](const Select::Member& member) { return member.kind == kind ? fill(pattern, member) : ""; };
}

// Enumeration members bring in their own headers, while entities are only declared, which is
// enough for a setter's signature and keeps the entity headers out of this one. The complete
// entity types come in through selects.cpp.
std::string selectHeader(const Select& select) {
    Code members;
    for (const Select::Member& member : select.members) {
        // These signatures must agree with the definitions that defineWrapper writes for the same
        // member.
        members.emit(R"cpp(
            bool is$Member$();
            void set$Member$($Type$ value);
        )cpp", member);
    }

    return fill(R"cpp(
        //
        // See brisane/valuetypes/wrappers.h for what all select wrappers have in common.

        #pragma once

        $enumerations$
        #include "brisane/valuetypes/type_provider.h"
        #include "host/sdai/values/select_wrapper.h"

        namespace KyBrisane {

        $entities$

        $provider$

        // TYPE $Named$ = SELECT
        class KY_EXPORT $Named$ : public KyDAI::SelectWrapper {
        public:
            using SelectWrapper::SelectWrapper;

            static KyDAI::Select createEmptySelect();

            $members$
        };

        } // namespace KyBrisane
    )cpp", select, {
        {"enumerations", each(select.members, onlyFor(Kind::Enumeration, R"(#include "brisane/valuetypes/$Member$.h")"))},
        {"entities", each(select.members, onlyFor(Kind::Reference, "class $Member$;"))},
        {"provider", declareProvider(select, kSelectProvider)},
        {"members", members.text()},
    });
}

// Writes the definitions for what selectHeader declares. Output is appended to `out`, so that the
// wrappers of all selects end up in one source file.
void defineWrapper(Code& out, const Select& select) {
    out.emit(R"cpp(
        KyDAI::Select $Named$::createEmptySelect() {
            return KyDAI::Select($Named$TypeProvider::SchemaType());
        }
    )cpp", select);

    for (const Select::Member& member : select.members) {
        // Chooses how a setter stores its value: entities as instances, enumerators as an integer
        // together with their schema type, and everything else as a value under the member's name.
        // The patterns have holes themselves, so `store` is filled for the member before it goes
        // into $store$ below. With $Member$ "X", the last one becomes storeValue(select(), "X",
        // value);
        const char* store = member.kind == Kind::Reference     ? "storeInstance(select(), value);"
                            : member.kind == Kind::Enumeration ? "storeItem(select(), $Member$TypeProvider::SchemaType(), static_cast<int>(value));"
                                                               : R"(storeValue(select(), "$Member$", value);)";
        out.emit(R"cpp(
            bool $Named$::is$Member$() {
                return holdsType(select(), "$member$");
            }

            void $Named$::set$Member$($Type$ value) {
                $store$
            }
        )cpp", member, {{"store", fill(store, member)}});
    }
}

void emitWrappers(const OutputFolder& folder, const Binding& binding) {
    Code wrappers;
    for (const Select& select : binding.selects)
        defineWrapper(wrappers, select);

    // The generated file includes all entities because the select headers no more than declare
    // them.
    folder.write("brisane/valuetypes/selects.cpp", fill(R"cpp(
        #include "brisane/valuetypes/wrappers.h"

        #include "brisane/entities/all.h"
        #include "brisane/valuetypes/all.h"

        namespace KyBrisane {

        $wrappers$

        } // namespace KyBrisane
    )cpp", {}, {{"wrappers", wrappers.text()}}));
}

// One pattern serves both lists, since declareProvider names the provider classes of enumerations
// and selects alike.
void emitProviders(const OutputFolder& folder, const Binding& binding) {
    folder.write("brisane/valuetypes/providers.cpp", fill(R"cpp(
        #include "brisane/valuetypes/all.h"

        namespace KyBrisane {

        $enumerations$

        $selects$

        } // namespace KyBrisane
    )cpp", {}, {{"enumerations", each(binding.enumerations, kDefineProvider)},
                {"selects", each(binding.selects, kDefineProvider)}}));
}

// Collects one explicit instantiation for each distinct $Member$ among the select aggregates. C++
// allows only one such definition in a program, and several attributes may share a type, hence the
// set. Its sorted order also keeps the text the same from run to run, so that OutputFolder::write
// can leave the file alone.
void emitTypedAggregates(const OutputFolder& folder, const Binding& binding) {
    std::set<std::string> instantiations;
    for (const Class& bound : binding.classes) {
        for (const Attribute& attribute : bound.attributes) {
            if (attribute.kind == Kind::SelectAggregate)
                instantiations.insert(fill("template class $Member$;", attribute));
        }
    }

    folder.write("brisane/valuetypes/typed_aggregates.cpp", fill(R"cpp(
        #include "brisane/valuetypes/all.h"
        #include "host/sdai/aggregates/nil_instance.h"

        using namespace KyBrisane;

        $instantiations$
    )cpp", {}, {{"instantiations", each(instantiations, std::identity())}}));
}

} // namespace

void emitValueTypes(const OutputFolder& folder, const Binding& binding) {
    // The path of a type's header. kInclude below, and the includes that selectHeader writes for
    // enumerations, must follow the same scheme.
    constexpr const char* kHeader = "brisane/valuetypes/$Named$.h";
    for (const Enumeration& enumeration : binding.enumerations)
        folder.write(fill(kHeader, enumeration), enumerationHeader(enumeration));
    for (const Select& select : binding.selects)
        folder.write(fill(kHeader, select), selectHeader(select));

    constexpr const char* kInclude = R"(#include "brisane/valuetypes/$Named$.h")";
    folder.write("brisane/valuetypes/all.h", fill(R"cpp(
        //
        // Every enumeration and every select.

        #pragma once

        $enumerations$

        $selects$
    )cpp", {}, {{"enumerations", each(binding.enumerations, kInclude)},
                {"selects", each(binding.selects, kInclude)}}));

    // The sources written from here on include all.h, and through it the headers from the loops
    // above.
    emitProviders(folder, binding);
    emitWrappers(folder, binding);
    emitTypedAggregates(folder, binding);
}

} // namespace generator
