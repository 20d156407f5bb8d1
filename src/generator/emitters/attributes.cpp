// Generic access: reading, writing, unsetting and testing, each by name and by identifier.

#include <algorithm>
#include <array>

#include "generator/emitters.h"

namespace generator {
namespace {

struct Operation {
    const char* result;
    const char* name;
    const char* parameters; // After the key.
    const char* arguments;
    const char* qualifier;
    const char* action;     // On the member of an explicit attribute.
};

constexpr Operation kGet{"KyRxValue", "getAttr", "", "", " const", "boxMember($member$)"};
constexpr Operation kPut{"bool", "putAttr", ", const KyRxValue& value", ", value", "", "putMember($member$, value)"};
constexpr Operation kUnset{"void", "unsetAttr", "", "", "", "unsetMember($member$)"};
constexpr Operation kTest{"bool", "testAttr", "", "", " const", "testMember($member$)"};

enum class Key { Name, Identifier };

// The classes that do something, by what they declare themselves. Redeclaring an inherited
// attribute as derived counts for reads only, which hide the member that stays behind.
enum class In { None, Explicit, ExplicitOrInverse, ExplicitOrRedeclared, Any };

struct Family {
    const Operation& operation;
    Key key;
    In hasBody;
    In checksAccess;
    const char* check;
    bool answersInverses;
    const char* redeclared; // The answer for an attribute that is redeclared as derived.
};

// The eight families look alike and differ on purpose. An access error names the first class up
// the chain that checks. What a body does not answer goes to the base class, and so do writes,
// unsetting and tests of a redeclared attribute, which reach its member; the host's base classes
// end every chain, and answer inverses that are read by name.
constexpr std::array<Family, 8> kFamilies{{
    // op    key              has a body                checks access             check              inverses redeclared
    {kGet,   Key::Name,       In::ExplicitOrRedeclared, In::ExplicitOrRedeclared, "requireReadable", false,   "getDerivedAttr(name)"},
    {kGet,   Key::Identifier, In::Any,                  In::None,                 "",                true,    "KyRxValue()"},
    {kPut,   Key::Name,       In::Explicit,             In::Explicit,             "requireWritable", false,   nullptr},
    {kPut,   Key::Identifier, In::ExplicitOrInverse,    In::Explicit,             "requireWritable", false,   nullptr},
    {kUnset, Key::Name,       In::ExplicitOrInverse,    In::ExplicitOrInverse,    "requireWritable", false,   nullptr},
    {kUnset, Key::Identifier, In::ExplicitOrInverse,    In::Explicit,             "requireWritable", false,   nullptr},
    {kTest,  Key::Name,       In::ExplicitOrInverse,    In::ExplicitOrInverse,    "requireReadable", false,   nullptr},
    {kTest,  Key::Identifier, In::ExplicitOrInverse,    In::None,                 "",                false,   nullptr},
}};

bool isIn(In classes, const Class& bound) {
    switch (classes) {
    case In::None: return false;
    case In::Explicit: return !bound.attributes.empty();
    case In::ExplicitOrInverse: return bound.declaresAny();
    case In::ExplicitOrRedeclared: return !bound.attributes.empty() || !bound.redeclared.empty();
    case In::Any: return bound.declaresAny() || !bound.redeclared.empty();
    }
    return false;
}

bool hasAnyBody(const Class& bound) {
    return std::ranges::any_of(kFamilies, [&](const Family& f) { return isIn(f.hasBody, bound); });
}

Holes holesOf(const Family& family) {
    const Operation& operation = family.operation;
    const bool byName = family.key == Key::Name;
    return {{"Result", operation.result},
            {"operation", operation.name},
            {"parameters", (byName ? "const char* name" : "KyIfc::KyIfcAttribute attribute") + std::string(operation.parameters)},
            {"arguments", (byName ? "name" : "attribute") + std::string(operation.arguments)},
            {"qualifier", operation.qualifier},
            {"require", family.check}};
}

// What a body answers itself. Each has the holes of its attribute, and $answer$.
std::vector<HasHoles> casesOf(const Family& family, const Class& bound) {
    std::vector<HasHoles> cases;
    const auto add = [&](const HasHoles& attribute, const char* answer) {
        cases.push_back(attribute);
        cases.back().holes["answer"] = fill(answer, attribute);
    };

    for (const Attribute& attribute : bound.attributes) {
        const bool boxesCopy = &family.operation == &kGet && attribute.isBoxedAsCopy;
        add(attribute, boxesCopy ? "KyRxValue($member$)" : family.operation.action);
    }
    if (family.answersInverses) {
        for (const Inverse& inverse : bound.inverses)
            add(inverse, inverse.isSet ? "inverseSet($slot$)" : "inverseReference($slot$)");
    }
    if (family.redeclared) {
        for (const Attribute* attribute : bound.redeclared)
            add(*attribute, family.redeclared);
    }
    return cases;
}

std::string dispatch(Key key, const std::vector<HasHoles>& cases) {
    if (key == Key::Name || cases.empty()) {
        return each(cases, R"cpp(
            if (isNamed(name, "$name$"))
                return $answer$;
        )cpp");
    }
    return fill(R"cpp(
        switch (attribute) {
        $cases$
        default: break;
        }
    )cpp", {}, {{"cases", each(cases, "case KyIfcAttribute::$Name$: return $answer$;")}});
}

void declare(Code& out, const Class& bound) {
    if (!hasAnyBody(bound))
        return;
    const auto declaration = [&](const Family& family) {
        return isIn(family.hasBody, bound)
                   ? fill("$Result$ $operation$($parameters$)$qualifier$ override;", bound, holesOf(family))
                   : "";
    };
    out.emit(R"cpp(
        // Generic access. The overloads that are not overridden here stay in view.
        using $Base$::getAttr, $Base$::putAttr, $Base$::testAttr;
        $declarations$
    )cpp", bound, {{"declarations", each(kFamilies, declaration)}});
}

void define(Code& out, const Class& bound) {
    for (const Family& family : kFamilies) {
        if (!isIn(family.hasBody, bound))
            continue;
        Holes holes = holesOf(family);
        holes["check"] = isIn(family.checksAccess, bound)
                             ? fill(R"($require$("KyBrisane::$Class$::$operation$");)", bound, holes)
                             : "";
        holes["dispatch"] = dispatch(family.key, casesOf(family, bound));
        out.emit(R"cpp(
            $Result$ $Class$::$operation$($parameters$)$qualifier$ {
                $check$
                $dispatch$
                return $Base$::$operation$($arguments$);
            }
        )cpp", bound, holes);
    }
}

} // namespace

const ClassEmitter kAttributes{"brisane/attributes/members.h", declare, define};

} // namespace generator
