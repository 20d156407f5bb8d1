// The field readers and writers.

#include <algorithm>
#include <array>

#include "generator/emitters.h"

namespace generator {
namespace {

// Reading and writing mirror each other call for call.
const std::array<HasHoles, 2> kDirections{{
    {{{"fields", "inFields"}, {"require", "requireWritable"}, {"transfer", "readMember"}, {"derive", "rdDerive"}}},
    {{{"fields", "outFields"}, {"require", "requireReadable"}, {"transfer", "writeMember"}, {"derive", "wrDerive"}}},
}};

void declare(Code& out, const Class& bound) {
    if (bound.declaresAny())
        out.emit(each(kDirections, "KyResult $fields$(KyDAI::KySpfFilerBase* filer) override;"));
}

// A class that redeclares an inherited attribute handles the whole record. Any other leaves what it
// inherits to its base class.
std::string transfers(const Class& bound, const HasHoles& direction) {
    std::vector<const Attribute*> record = bound.inherited;
    for (const Attribute& attribute : bound.attributes)
        record.push_back(&attribute);

    const auto transfer = [&](const Attribute* attribute) {
        Holes holes = direction.holes;
        holes["optional"] = attribute->isOptional ? "kOptional" : "kMandatory";
        holes["comma"] = attribute == record.front() ? "kFirst" : "kNext";
        const bool isDerived = std::ranges::count(bound.redeclared, attribute) > 0;
        return fill(isDerived ? "filer->$derive$($comma$); // $Name$"
                              : "$transfer$(*filer, $member$, $optional$, $comma$);",
                    *attribute, holes);
    };

    if (bound.inherited.empty() || !bound.redeclared.empty())
        return each(record, transfer);
    return fill(R"cpp(
        $base$
        $own$
    )cpp", {}, {{"base", fill("$Base$::$fields$(filer);", bound, direction.holes)},
                {"own", each(std::span(record).subspan(bound.inherited.size()), transfer)}});
}

void define(Code& out, const Class& bound) {
    if (!bound.declaresAny())
        return;
    for (const HasHoles& direction : kDirections) {
        Holes holes = direction.holes;
        holes["transfers"] = transfers(bound, direction);
        holes["filer"] = holes["transfers"].empty() ? "" : " filer";
        out.emit(R"cpp(
            KyResult $Class$::$fields$(KyDAI::KySpfFilerBase*$filer$) {
                $require$("KyBrisane::$Class$::$fields$");
                $transfers$
                return KyResult::Ok;
            }
        )cpp", bound, holes);
    }
}

} // namespace

const ClassEmitter kStep{"brisane/step/fields.h", declare, define};

} // namespace generator
