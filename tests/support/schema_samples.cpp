/*
 * Makes a value for a declared type together with the text a STEP file would have for it, and
 * separately turns a value back into such text, so that a test can compare the two. Both
 * directions resolve the declared type and switch on its kind, handing aggregates, selects and
 * named types to helpers that call back for the inner types. One serial number, raised for each
 * sample, drives the values. Reference samples add instances to the sampler's model, so that model
 * grows as samples are made.
 */
#include "support/schema_samples.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>

#include "host/sdai/aggregates/list.h"
#include "host/sdai/dictionary/select_type.h"
#include "host/sdai/values/enum.h"

namespace samples {
namespace {

using namespace KyDAI;
using express::EntityDecl;
using express::TypeDecl;
using express::TypeRef;
using Kind = TypeRef::Kind;

bool isSelect(const TypeRef& type) {
    return type.type && type.type->kind == TypeDecl::Kind::Select;
}

// Follows the first subtype down until one can be instantiated. An abstract entity without
// subtypes makes at() throw.
const EntityDecl& concreteKindOf(const EntityDecl& entity) {
    return entity.isAbstract ? concreteKindOf(*entity.subtypes.at(0)) : entity;
}

// Calls `visitor` with a value of the C++ type that the elements of an aggregate have.
template <class Visitor>
auto withElementType(const TypeRef& declared, Visitor visitor) {
    // The visitor gets only a default value, whose type is what matters. Its result type must be
    // the same for every element type, as all branches share one deduced return type.
    const TypeRef& element = express::resolved(declared);
    switch (element.kind) {
    case Kind::Integer: return visitor(0);
    case Kind::Real:
    case Kind::Number: return visitor(0.0);
    case Kind::String:
    case Kind::Binary: return visitor(KyAnsiString());
    // A named element that is no entity is handled as a select.
    case Kind::Named: return element.entity ? visitor(KyDAIObjectId()) : visitor(Select());
    default: break;
    }

    // What is left is an aggregate of aggregates, such as a list of points' coordinates. Its cells
    // are references, integers or, failing both, reals.
    const TypeRef& cell = express::resolved(*element.element);
    return cell.entity                  ? visitor(KyArray<KyDAIObjectId>())
           : cell.kind == Kind::Integer ? visitor(KyArray<int>())
                                        : visitor(KyArray<double>());
}

// `converted` is merely the storage that the extraction writes to; callers leave it at its
// default.
template <class T>
T as(const KyRxValue& value, T converted = T()) {
    if (!(value >> converted))
        throw std::runtime_error("a value is not of the kind that was declared");
    return converted;
}

template <class T>
std::string numberText(T number) {
    std::ostringstream text;
    // 17 significant digits are enough to tell any two doubles apart, so a value that changed on
    // its way cannot print as the old one.
    text.precision(17);
    text << number;
    // A STEP real needs its decimal point, but the stream prints 5.0 as "5"; this makes it "5.".
    // Integers stay as they are.
    const bool lacksPoint = std::is_same_v<T, double> && text.str().find('.') == std::string::npos;
    return isUnset(number) ? "$" : text.str() + (lacksPoint ? "." : "");
}

std::string quoted(const KyAnsiString& text, char quote) {
    return isUnset(text) ? "$" : quote + std::string(text.view()) + quote;
}

std::string selectText(const Select& select, const TypeDecl& type) {
    if (isUnset(select))
        return "$";
    // A reference stands in the file without a type name, as #12 does; other members are wrapped
    // in theirs.
    if (select.kind() == ValueKind::Reference)
        return '#' + std::to_string(select.getHandle().number());

    // The branch is chosen at compile time, since a type that cannot be boxed would not compile in
    // the first return.
    const KyRxValue held = select.visit([]<class T>(const T& value) -> KyRxValue {
        if constexpr (KyBoxable<T>)
            return value;
        else
            return {};
    });
    // The declared member is needed, not just its name, because it tells stepText how to write the
    // held value. For IfcLabel holding abc the result is IFCLABEL('abc').
    for (const TypeRef* member : express::flattenedMembers(type)) {
        if (select.underlyingTypeName() == lowerCase(nameOf(*member)).c_str())
            return upperCase(nameOf(*member)) + '(' + stepText(held, *member) + ')';
    }
    throw std::runtime_error("a select holds what is no member of " + type.name);
}

std::string namedText(const KyRxValue& value, const TypeRef& type) {
    if (type.entity) {
        const auto id = as<KyDAIObjectId>(value);
        return isUnset(id) ? "$" : '#' + std::to_string(id.number());
    }
    if (isSelect(type))
        return selectText(as<Select>(value), *type.type);
    // An enumeration may come as an Enum object or, as in a sample, as the item's plain text. Both
    // end up between dots.
    Enum* item = nullptr;
    return quoted((value >> item) ? item->getTextValue() : as<KyAnsiString>(value), '.');
}

std::string aggregateText(const KyRxValue& value, const TypeRef& type) {
    // A nil aggregate is an unset attribute; one that exists but has no elements goes on and gives
    // "()".
    if (Aggr* member = nullptr; value >> member && member->isNil())
        return "$";
    return withElementType(*type.element, [&]<class T>(const T&) {
        std::string text;
        // Each element goes through stepText with the declared element type, so nested aggregates
        // get their own parentheses.
        for (const T& element : as<KyArray<T>>(value))
            text += (text.empty() ? "" : ",") + stepText(element, *type.element);
        return '(' + text + ')';
    });
}

} // namespace

Sampler::Sampler() : Sampler(Model::createObject("samples", schema().name)) {}

// The new instance is appended before it is returned, and its attributes are not filled. Reference
// samples rely on that: entities that refer to each other do not lead to endless creation.
KyIfc::KyIfcEntityPtr Sampler::create(const EntityDecl& entity) const {
    const ApplicationInstancePtr made = m_model->createEntityInstance(concreteKindOf(entity).name);
    m_model->appendEntityInstance(made);
    return KyIfc::KyIfcEntity::cast(made.get());
}

void Sampler::fill(KyIfc::KyIfcEntity& instance) {
    for (const Field& field : fieldsOf(entityOf(instance))) {
        // Derived attributes are passed over before a sample is made, so they use up no serial
        // number and create no instances.
        if (!field.derivedIn &&
            !instance.putAttr(field.identifier, sampleOf(field.declared.type).value))
            throw std::runtime_error(field.declared.name + " does not take its sample");
    }
}

Sample Sampler::sampleOf(const TypeRef& declared) {
    const TypeRef& type = express::resolved(declared);
    // The serial is raised before anything else, so the first sample has 10001, and the samples of
    // members and elements take later numbers of their own.
    const int serial = ++m_serial;
    const std::string digits = std::to_string(serial);
    const auto text = [](const std::string& characters, char quote) {
        return Sample{KyAnsiString(characters), quote + characters + quote};
    };

    switch (type.kind) {
    case Kind::Integer: return {serial, digits};
    case Kind::Real:
    // A quarter is exact in binary, so 10001.25 prints back as the same digits.
    case Kind::Number: return {serial + 0.25, digits + ".25"};
    case Kind::Boolean:
        // The serial's remainder picks the value: 10001 is odd and gives .T., 10002 gives .F.
        return serial % 2 ? Sample{Boolean::True, ".T."} : Sample{Boolean::False, ".F."};
    case Kind::Logical:
        return serial % 3 == 0   ? Sample{Logical::True, ".T."}
               : serial % 3 == 1 ? Sample{Logical::False, ".F."}
                                 : Sample{Logical::Unknown, ".U."};
    // The prefix has 17 characters and the last five digits make 22. The serial starts with five
    // digits, so substr has enough to cut from.
    case Kind::String: return text("Text of 22 bytes " + digits.substr(digits.size() - 5), '\'');
    case Kind::Binary: return text("0A" + digits, '"');
    case Kind::Aggregate: return aggregateSample(type);
    case Kind::Named: break;
    }
    return namedSample(type);
}

Sample Sampler::namedSample(const TypeRef& type) {
    // Read before create() or a nested sampleOf(), which may raise the serial. With three items,
    // 10001 leaves remainder 2 and picks the third.
    const auto turn = static_cast<std::size_t>(m_serial);
    if (type.entity) {
        const KyDAIObjectId id = create(*type.entity)->id();
        return {id, '#' + std::to_string(id.number())};
    }
    if (isSelect(type)) {
        const auto members = express::flattenedMembers(*type.type);
        return sampleOf(*type.type, *members[turn % members.size()]);
    }
    const std::string& item = type.type->items[turn % type.type->items.size()];
    return {KyAnsiString(item), '.' + item + '.'};
}

Sample Sampler::sampleOf(const TypeDecl& type, const TypeRef& member) {
    // The select needs its type from the model's own dictionary, where it is looked up in lower
    // case, not the parsed declaration.
    const KyRxObjectPtr parsed =
        m_model->underlyingSchema()->types()->getAt(lowerCase(type.name).c_str());
    Select select(SelectType::cast(parsed.get()).get());
    const Sample held = sampleOf(member);
    if (member.entity) {
        select.setHandle(as<KyDAIObjectId>(held.value));
        return {select, held.step};
    }

    // The type name comes first, because kind() is asked next and decides which setter fits the
    // member.
    select.underlyingTypeName(nameOf(member).c_str());
    switch (select.kind()) {
    case ValueKind::Integer: select.setInt32(as<int>(held.value)); break;
    case ValueKind::Real: select.setDouble(as<double>(held.value)); break;
    case ValueKind::Boolean: select.setBoolean(as<Boolean>(held.value)); break;
    case ValueKind::Logical: select.setLogical(as<Logical>(held.value)); break;
    case ValueKind::Enumeration: select.setEnumeration(as<KyAnsiString>(held.value)); break;
    case ValueKind::IntegerArray: select.setInt32Array(as<KyArray<int>>(held.value)); break;
    case ValueKind::RealArray: select.setDoubleArray(as<KyArray<double>>(held.value)); break;
    case ValueKind::ReferenceArray:
        select.setHandleArray(as<KyArray<KyDAIObjectId>>(held.value));
        break;
    default: select.setString(as<KyAnsiString>(held.value));
    }
    return {select, upperCase(nameOf(member)) + '(' + held.step + ')'};
}

// Selects hold their first member and their last. That is the order of a set too: where one mixes
// references with other values, the text has the entity first.
Sample Sampler::aggregateSample(const TypeRef& type) {
    // The element type is resolved first, so that a select behind a defined type is still
    // recognised as one.
    const TypeRef& element = express::resolved(*type.element);
    const auto next = [&](bool isLast) {
        if (!isSelect(element))
            return sampleOf(element);
        const auto members = express::flattenedMembers(*element.type);
        return sampleOf(*element.type, *(isLast ? members.back() : members.front()));
    };
    // Two separate statements fix the order: the first element has the lower serial, and value and
    // text list the elements alike.
    const Sample first = next(false);
    const Sample last = next(true);
    return withElementType(element, [&]<class T>(const T&) {
        // getIf asks for exactly the type that withElementType chose, so the kinds listed there
        // must match what sampleOf produces.
        return Sample{KyArray<T>{*first.value.getIf<T>(), *last.value.getIf<T>()},
                      '(' + first.step + ',' + last.step + ')'};
    });
}

std::optional<int> itemNumberOf(const Sample& sample, const TypeRef& type) {
    if (!type.type || type.type->kind != TypeDecl::Kind::Enumeration)
        return std::nullopt;
    const std::vector<std::string>& items = type.type->items;
    // The position counts from 0. An item that the declaration lacks would give the number of
    // items.
    const auto item = std::ranges::find(items, as<KyAnsiString>(sample.value).view());
    return static_cast<int>(item - items.begin());
}

std::string stepText(const KyRxValue& value, const TypeRef& declared) {
    const TypeRef& type = express::resolved(declared);
    switch (type.kind) {
    case Kind::Integer: return numberText(as<int>(value));
    case Kind::Real:
    case Kind::Number: return numberText(as<double>(value));
    case Kind::Boolean:
        // The enumerator's number is the index, so the table must keep the order false, true,
        // unset; at() throws for a number beyond it.
        return std::array{".F.", ".T.", "$"}.at(static_cast<std::size_t>(as<Boolean>(value)));
    case Kind::Logical:
        return std::array{".F.", ".T.", ".U.", "$"}.at(
            static_cast<std::size_t>(as<Logical>(value)));
    case Kind::String: return quoted(as<KyAnsiString>(value), '\'');
    case Kind::Binary: return quoted(as<KyAnsiString>(value), '"');
    case Kind::Aggregate: return aggregateText(value, type);
    case Kind::Named: break;
    }
    return namedText(value, type);
}

} // namespace samples
