// The value of a SELECT attribute: a reference, or a value together with the name of its type, or
// nothing. To give it a value, name the member type and then set the value:
//
//     select.underlyingTypeName("IfcLabel");
//     select.setString("Wall");
//
// A select takes only what its schema type has a member for; one with a null schema type takes
// anything. Whatever answers false has changed nothing. Copies take the schema type along, which
// must not be used once its schema is gone.

#pragma once

#include <compare>
#include <cstddef>
#include <new>
#include <string_view>
#include <utility>
#include <variant>

#include "host/root/ky_array.h"
#include "host/sdai/dictionary/member_type.h"
#include "host/sdai/values/unset.h"

namespace KyDAI {

class SelectType;

class KY_EXPORT Select {
public:
    constexpr Select() noexcept = default;
    constexpr explicit Select(const SelectType* type) noexcept : m_type(type) {}

    Select(const Select& other) noexcept;
    Select(Select&& other) noexcept : m_type(other.m_type) { swapValues(other); }
    Select& operator=(Select other) noexcept {
        m_type = other.m_type;
        swapValues(other);
        return *this;
    }
    ~Select() { nullify(); }

    const SelectType* getSchemaType() const noexcept { return m_type; }

    // 1 if there is a value, and it is neither an unset marker nor an erased instance; else 0.
    int exists() const noexcept;

    void nullify() noexcept {
        if (kind() >= ValueKind::String)
            destroyValue();
        m_member = nullptr;
    }

    ValueKind kind() const noexcept { return m_member ? m_member->kind : ValueKind::None; }

    // Null if the select is empty. That of a reference has no name.
    const MemberType* memberType() const noexcept { return m_member; }

    // In lower case; empty if there is none. For a reference it is the member that admits the
    // instance, or the instance's own entity if none does.
    KyAnsiString underlyingTypeName() const;

    // Drops the value, and names the type of the next. Case does not matter.
    bool underlyingTypeName(const KyAnsiString& name);

    // The same for a member that has been looked up in the schema type. Nothing checks that: a
    // member that the type does not have takes a value of its kind but no item, and a save refuses
    // it where the attribute does not admit it.
    void startValueOf(const MemberType& member) noexcept;

    // Each stores a value of the type that has been named, or that the present value has. Failing
    // that, it is the select's only member of that kind, if it has just one.
    bool setInt32(int value);
    bool setDouble(double value);
    bool setBoolean(Boolean value);
    bool setLogical(Logical value);
    bool setString(const KyAnsiString& value); // A BINARY too, as its hexadecimal text.
    bool setEnumeration(std::string_view item);
    bool setInt32Array(const KyArray<int>& values);
    bool setDoubleArray(const KyArray<double>& values);
    bool setHandleArray(const KyArray<KyDAIObjectId>& values); // A SET: it is kept sorted.

    // Needs no type name, and does not look at the instance. Null empties the select.
    bool setHandle(KyDAIObjectId value);

    // Takes the value of `source` and keeps this select's schema type.
    bool setValueFrom(const Select& source);

    // The unset marker, or an empty array, if the value is of another kind.
    KyDAIObjectId getHandle() const noexcept { return get<KyDAIObjectId>(); }
    int getInt32() const noexcept { return get<int>(); }
    double getDouble() const noexcept { return get<double>(); }
    Boolean getBoolean() const noexcept { return get<Boolean>(); }
    Logical getLogical() const noexcept { return get<Logical>(); }
    KyAnsiString getString() const noexcept { return get<KyAnsiString>(); } // Or an item's text.
    KyArray<int> getInt32Array() const noexcept { return get<KyArray<int>>(); }
    KyArray<double> getDoubleArray() const noexcept { return get<KyArray<double>>(); }
    KyArray<KyDAIObjectId> getHandleArray() const noexcept { return get<KyArray<KyDAIObjectId>>(); }

    // Calls `visitor` with the value, as one of the types above, or with std::monostate.
    template <class Visitor>
    auto visit(Visitor visitor) const {
        switch (kind()) {
        case ValueKind::None: break;
        case ValueKind::Reference: return visitor(as<KyDAIObjectId>());
        case ValueKind::Integer: return visitor(as<int>());
        case ValueKind::Real: return visitor(as<double>());
        case ValueKind::Boolean: return visitor(as<Boolean>());
        case ValueKind::Logical: return visitor(as<Logical>());
        case ValueKind::String:
        case ValueKind::Binary:
        case ValueKind::Enumeration: return visitor(as<KyAnsiString>());
        case ValueKind::IntegerArray: return visitor(as<KyArray<int>>());
        case ValueKind::RealArray: return visitor(as<KyArray<double>>());
        case ValueKind::ReferenceArray: return visitor(as<KyArray<KyDAIObjectId>>());
        }
        return visitor(std::monostate());
    }

    // By member type and exact value; the schema type plays no part. Unset equals unset and comes
    // first, references next.
    std::weak_ordering operator<=>(const Select& other) const noexcept;
    bool operator==(const Select& other) const noexcept { return std::is_eq(*this <=> other); }

private:
    template <class T>
    const T& as() const noexcept {
        return *std::launder(reinterpret_cast<const T*>(m_value));
    }

    template <class T>
    T get() const noexcept {
        return visit([]<class Held>(const Held& value) -> T {
            if constexpr (std::is_same_v<Held, T>)
                return value;
            else
                return unsetValue<T>();
        });
    }

    template <class T>
    bool store(const MemberType* member, T value) noexcept;

    const MemberType* memberFor(ValueKind wanted) const;
    bool holdsValue() const noexcept;
    void destroyValue() noexcept;

    // Every kind of value is a number or a pointer that can be moved as its bytes.
    void swapValues(Select& other) noexcept {
        std::swap(m_value, other.m_value);
        std::swap(m_member, other.m_member);
    }

    alignas(void*) std::byte m_value[sizeof(void*)] = {};
    const MemberType* m_member = nullptr;
    const SelectType* m_type = nullptr;
};

inline Select emptySelect() noexcept {
    return {};
}

inline bool isUnset(const Select& value) noexcept {
    return value.exists() != 1;
}

// Takes a select or a pointer to one, an identifier, a pointer to an Enum, a value of a specified
// type that names the member, or a bare value if the target has just one member of its kind. The
// target keeps its schema type. Answers false, and changes nothing, for anything else.
KY_EXPORT bool operator>>(const KyRxValue& value, Select& target);

} // namespace KyDAI

KY_DECLARE_VALUE_TYPE(KyDAI::Select);
KY_DECLARE_VALUE_TYPE(KyDAI::Select*);
KY_DECLARE_VALUE_TYPE(KyArray<KyDAI::Select>);
