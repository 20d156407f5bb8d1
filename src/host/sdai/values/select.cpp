/*
 * Holds one value of a SELECT in the raw storage m_value, with m_member telling which C++ type
 * lies there. Setters ask memberFor which member suits the kind, and store then replaces value and
 * member together. A null member means refusal, and the old value stays. Everything that reads,
 * copies or destroys the value goes through the type that m_member gives, so the two must never
 * disagree.
 */
#include "host/sdai/values/select.h"

#include <algorithm>
#include <memory>
#include <tuple>

#include "host/sdai/dictionary/entity.h"
#include "host/sdai/dictionary/enumeration_type.h"
#include "host/sdai/dictionary/select_type.h"
#include "host/sdai/model/application_instance.h"

namespace KyDAI {
namespace {

// References have no type name: it is worked out when it is asked for, since a file may refer to
// an instance before it defines it.
const MemberType* referenceMember() {
    // One shared member serves references in every Select, so two references always compare by
    // their handles.
    static const MemberType& member = MemberType::of("", ValueKind::Reference);
    return &member;
}

template <class T>
std::weak_ordering order(const T& a, const T& b) {
    return a <=> b;
}

std::weak_ordering order(double a, double b) {
    // Unset numbers come after all others and equal each other. strong_order is total even for
    // NaN, which plain <=> is not, and sorting needs that.
    return isUnset(a) || isUnset(b) ? isUnset(a) <=> isUnset(b) : std::strong_order(a, b);
}

template <class T>
std::weak_ordering order(const KyArray<T>& a, const KyArray<T>& b) {
    // Elements go through order() too, so reals in arrays follow the rule for unset. An array that
    // is the start of a longer one comes first.
    return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end(),
                                                  [](T x, T y) { return order(x, y); });
}

} // namespace

Select::Select(const Select& other) noexcept : m_member(other.m_member), m_type(other.m_type) {
    // The storage holds no object yet, so the value is constructed in place and not assigned.
    other.visit([&]<class T>(const T& value) { ::new (static_cast<void*>(m_value)) T(value); });
}

void Select::destroyValue() noexcept {
    visit([](const auto& value) { std::destroy_at(&value); });
}

// Unlike exists(), this stays true when an instance is erased, so that sets stay in order.
bool Select::holdsValue() const noexcept {
    return visit([]<class T>(const T& value) {
        if constexpr (std::is_same_v<T, KyDAIObjectId>)
            return true;
        else if constexpr (requires { isUnset(value); })
            return !isUnset(value);
        else
            return !std::is_same_v<T, std::monostate>;
    });
}

int Select::exists() const noexcept {
    return holdsValue() && !getHandle().isErased() ? 1 : 0;
}

KyAnsiString Select::underlyingTypeName() const {
    const ApplicationInstance* instance = getHandle().instance();
    const Entity* entity = instance ? instance->getInstanceType() : nullptr;
    if (!entity)
        return m_member ? m_member->name : KyAnsiString();
    // A reference takes the name of the member that admits its entity, or else the entity's own
    // name.
    const Entity* admitting = m_type ? m_type->memberAdmitting(*entity) : nullptr;
    return (admitting ? admitting : entity)->name();
}

bool Select::underlyingTypeName(const KyAnsiString& name) {
    // Without a schema type any name is accepted. It waits with kind None until a setter supplies
    // the kind through memberFor.
    if (!m_type)
        return store(&MemberType::of(name, ValueKind::None), std::monostate());
    const SelectType::Member* member = m_type->findMember(name);
    // An unknown name leaves the old value in place.
    if (member)
        startValueOf(*member->type);
    return member != nullptr;
}

void Select::startValueOf(const MemberType& member) noexcept {
    nullify();
    m_member = &member;
    // The visitor uses only the type T, never its argument, because nothing has been constructed
    // for the new member yet.
    visit([&]<class T>(const T&) { ::new (static_cast<void*>(m_value)) T(unsetValue<T>()); });
}

template <class T>
bool Select::store(const MemberType* member, T value) noexcept {
    static_assert(sizeof(T) <= sizeof(m_value));
    // Tested before nullify, so a refused value does not cost the old one.
    if (!member)
        return false;
    // `value` is the function's own copy, so it survives even if the caller passed something that
    // lies inside this Select.
    nullify();
    ::new (static_cast<void*>(m_value)) T(std::move(value));
    m_member = member;
    return true;
}

const MemberType* Select::memberFor(ValueKind wanted) const {
    // A value of the same kind keeps its member, and with it the chosen type name.
    if (kind() == wanted)
        return m_member;
    // True when a type name was chosen but no value has been given. Without a schema type,
    // choosing "X" and then calling setInt32(5) stores 5 as an Integer named "X"; a setDouble
    // after that finds a value present and drops the name. With a schema type, a chosen member of
    // another kind is not overridden: the answer is null.
    const bool isNamed = m_member && !holdsValue();
    if (!m_type)
        return &MemberType::of(isNamed ? m_member->name.view() : "", wanted);
    return isNamed ? nullptr : m_type->onlyMemberOfKind(wanted);
}

bool Select::setInt32(int value) {
    return store(memberFor(ValueKind::Integer), value);
}

bool Select::setDouble(double value) {
    return store(memberFor(ValueKind::Real), value);
}

bool Select::setBoolean(Boolean value) {
    return store(memberFor(ValueKind::Boolean), value);
}

bool Select::setLogical(Logical value) {
    return store(memberFor(ValueKind::Logical), value);
}

bool Select::setString(const KyAnsiString& value) {
    // A binary value is also handed over as a string, so it stays binary only if a binary member
    // is already in place.
    return store(kind() == ValueKind::Binary ? m_member : memberFor(ValueKind::String), value);
}

bool Select::setEnumeration(std::string_view item) {
    const MemberType* member = memberFor(ValueKind::Enumeration);
    // With no schema type there are no items to check against, so the text is stored in upper case
    // as it is.
    if (!m_type || item == unsetAnsiString().view())
        return store(member, toUpper(item));
    // The member may have been started without being looked up.
    const SelectType::Member* admitted = member ? m_type->findMember(member->keyword) : nullptr;
    // The keyword must lead back to this very member; otherwise its enumeration says nothing about
    // the value, and the item is refused.
    const EnumerationType* type =
        admitted && admitted->type == member ? admitted->enumeration : nullptr;
    const std::optional<int> found = type ? type->findItem(item) : std::nullopt;
    // Stores the spelling of the declaration, so values given in different case compare equal.
    return found && store(member, type->items()[static_cast<unsigned>(*found)]);
}

bool Select::setInt32Array(const KyArray<int>& values) {
    return store(memberFor(ValueKind::IntegerArray), values);
}

bool Select::setDoubleArray(const KyArray<double>& values) {
    return store(memberFor(ValueKind::RealArray), values);
}

bool Select::setHandleArray(const KyArray<KyDAIObjectId>& values) {
    KyArray<KyDAIObjectId> sorted = values;
    // Order and repetition are dropped, so handles given as 7, 3, 7 equal those given as 3, 7.
    kySortUnique(sorted);
    return store(memberFor(ValueKind::ReferenceArray), std::move(sorted));
}

bool Select::setHandle(KyDAIObjectId value) {
    // Comes before the null test, so a type without entity members refuses even a null handle.
    if (m_type && !m_type->hasEntityMembers())
        return false;
    if (value.isNull()) {
        nullify();
        return true;
    }
    return store(referenceMember(), value);
}

bool Select::setValueFrom(const Select& source) {
    // The shared reference member has no name to look up in the schema type, so setHandle decides.
    if (source.kind() == ValueKind::Reference)
        return setHandle(source.getHandle());

    if (m_type && source.m_member) {
        const SelectType::Member* member = m_type->findMember(source.m_member->keyword);
        // An equal keyword is not enough: the member must be the same object, or its kind could
        // differ.
        if (!member || member->type != source.m_member)
            return false;
        // A source without a schema type has had its item checked by nobody.
        if (member->enumeration && source.holdsValue() &&
            !member->enumeration->findItem(source.getString()))
            return false;
    }
    // The copy is complete before this Select changes, so `source` may be this Select itself.
    Select copy = source;
    swapValues(copy);
    return true;
}

std::weak_ordering Select::operator<=>(const Select& other) const noexcept {
    // Empty ones come first and equal each other, whatever type name was chosen.
    if (!holdsValue() || !other.holdsValue())
        return holdsValue() <=> other.holdsValue();
    // Sorted by kind and name, not by address, so the order does not change from run to run.
    if (m_member != other.m_member)
        return std::tie(m_member->kind, m_member->name) <=>
               std::tie(other.m_member->kind, other.m_member->name);
    // Equal members imply the same T, which makes as<T>() valid on the other side.
    return visit([&]<class T>(const T& value) { return order(value, other.as<T>()); });
}

} // namespace KyDAI
