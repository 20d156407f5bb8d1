// The typed accessors of explicit and inverse attributes.

#include <vector>

#include "generator/emitters.h"

namespace generator {
namespace {

// One member function: `result name(parameters) qualifier { check; statement }`.
struct Accessor {
    const char* result;
    const char* name;
    const char* signature;
    const char* check; // Empty if it makes none.
    const char* statement;
};

constexpr const char* kRead = "requireReadable";
constexpr const char* kWrite = "requireWritable";

constexpr Accessor kGetter{
    "$Type$", "get$Name$", "() const", kRead, "return $member$;"};
constexpr Accessor kSetter{
    "void", "set$Name$", "($Type$ value)", kWrite, "$member$ = std::move(value);"};

constexpr Accessor kItemGetter{
    "$Type$", "get$Name$", "() const", kRead, "return static_cast<$Type$>($member$.getIntValue());"};
constexpr Accessor kItemSetter{
    "void", "set$Name$", "($Type$ value)", kWrite, "$member$.setIntValue(static_cast<int>(value));"};

constexpr Accessor kWrapper{
    "$Type$", "$accessor$", "()", kRead, "return $Type$($member$);"};

constexpr Accessor kArrayGetter{
    "void", "get$Name$", "($Type$& values) const", kRead, "getMembers($member$, values);"};
constexpr Accessor kWrapperArrayGetter{
    "void", "get$Name$WrapperArray", "(KyArray<$Named$>& values) const", kRead, "getWrappers($member$, values);"};
constexpr Accessor kRowsGetter{
    "void", "get$Name$", "($Type$& rows) const", kRead, "$member$.getArrays(rows);"};
constexpr Accessor kAggregate{
    "$Member$&", "$accessor$", "()", kWrite, "return $member$;"};

constexpr Accessor kInverseSetGetter{
    "void", "getInv$Name$", "(KyArray<KyDAIObjectId>& values) const", "", "getInverseMembers(*this, $slot$, values);"};
constexpr Accessor kInverseGetter{
    "KyDAIObjectId", "getInv$Name$", "() const", kRead, "return inverseReference($slot$);"};

std::vector<Accessor> accessorsOf(const Attribute& attribute) {
    switch (attribute.kind) {
    case Kind::Enumeration: return {kItemGetter, kItemSetter};
    case Kind::Select: return {kWrapper};
    case Kind::Aggregate: return {kArrayGetter, kAggregate};
    case Kind::SelectAggregate: return {kArrayGetter, kWrapperArrayGetter, kAggregate};
    case Kind::NestedList: return {kRowsGetter, kAggregate};
    default: return {kGetter, kSetter};
    }
}

std::vector<Accessor> accessorsOf(const Inverse& inverse) {
    return {inverse.isSet ? kInverseSetGetter : kInverseGetter};
}

Holes holesOf(const Accessor& accessor, const HasHoles& attribute) {
    Holes holes{{"Result", fill(accessor.result, attribute)},
                {"function", fill(accessor.name, attribute)},
                {"signature", fill(accessor.signature, attribute)},
                {"require", accessor.check},
                {"statement", fill(accessor.statement, attribute)}};
    holes["check"] = *accessor.check ? fill(R"($require$("KyBrisane::$Class$::$function$");)", attribute, holes) : "";
    return holes;
}

template <class Attributes>
void declareAll(Code& out, const Attributes& attributes, const char* clause) {
    for (const auto& attribute : attributes) {
        const auto declaration = [&](const Accessor& accessor) {
            return fill("$Result$ $function$$signature$;", attribute, holesOf(accessor, attribute));
        };
        out.emit(R"cpp(
            // $clause$$declaration$
            $accessors$
        )cpp", attribute, {{"clause", clause}, {"accessors", each(accessorsOf(attribute), declaration)}});
    }
}

template <class Attributes>
void defineAll(Code& out, const Attributes& attributes) {
    for (const auto& attribute : attributes) {
        for (const Accessor& accessor : accessorsOf(attribute)) {
            out.emit(R"cpp(
                $Result$ $Class$::$function$$signature$ {
                    $check$
                    $statement$
                }
            )cpp", attribute, holesOf(accessor, attribute));
        }
    }
}

void declare(Code& out, const Class& bound) {
    declareAll(out, bound.attributes, "");
    declareAll(out, bound.inverses, "INVERSE ");
}

void define(Code& out, const Class& bound) {
    defineAll(out, bound.attributes);
    defineAll(out, bound.inverses);
}

} // namespace

const ClassEmitter kAccessors{"brisane/entities/getters.h", declare, define};

} // namespace generator
