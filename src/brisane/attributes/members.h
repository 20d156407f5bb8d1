// What generic access does with a member, for each kind of member.

#pragma once

#include <cstring>

#include "brisane/attributes/aggregate_values.h"
#include "host/sdai/values/enum.h"
#include "host/umbrane/ifc_guid.h"

namespace KyBrisane {

// A null name is nobody's.
inline bool isNamed(const char* name, const char* attribute) noexcept {
    return name && std::strcmp(name, attribute) == 0;
}

// Reading. Scalars are copied, strings give their characters, and the rest their address: a typed
// aggregate that of its untyped base. The address is not const, though reading is.

template <class T>
KyRxValue boxAddress(const T& member) {
    return const_cast<T*>(&member);
}

// clang-format off
inline KyRxValue boxMember(double member) { return member; }
inline KyRxValue boxMember(int member) { return member; }
inline KyRxValue boxMember(KyDAI::Boolean member) { return member; }
inline KyRxValue boxMember(KyDAI::Logical member) { return member; }
inline KyRxValue boxMember(KyDAIObjectId member) { return member; }
inline KyRxValue boxMember(const KyAnsiString& member) { return member.c_str(); }
inline KyRxValue boxMember(const KyIfcGUID& member) { return member.c_str(); }
inline KyRxValue boxMember(const KyDAI::Enum& member) { return boxAddress(member); }
inline KyRxValue boxMember(const KyDAI::Select& member) { return boxAddress(member); }
template <class T> KyRxValue boxMember(const KyDAI::List<T>& member) { return boxAddress(member); }
template <class T> KyRxValue boxMember(const KyDAI::List2d<T>& member) { return boxAddress(member); }
template <class T> KyRxValue boxMember(const KyDAI::Set<T>& member) { return boxAddress(member); }
template <class T> KyRxValue boxMember(const KyDAI::Array<T>& member) { return boxAddress(member); }
// clang-format on

template <class T>
concept Aggregate = std::derived_from<T, KyDAI::Aggr>;

// Writing. If it answers false or throws, the member is as it was. Out of line, as there are
// thousands of calls.

template <class T>
[[gnu::noinline]] bool putMember(T& member, const KyRxValue& value) {
    return value >> member;
}

template <Aggregate T>
bool putMember(T& member, const KyRxValue& value) {
    return putAggrFromValue(value, member);
}

template <class Row>
bool putMember(KyDAI::List2d<Row>& member, const KyRxValue& value) {
    return putList2dFromArrays(member, value) || putAggrFromValue(value, member);
}

// Unsetting.

template <class T>
void unsetMember(T& member) {
    member = KyDAI::unsetValue<T>();
}

// clang-format off
inline void unsetMember(KyIfcGUID& member) { member = KyDAI::unsetAnsiString(); }
inline void unsetMember(KyDAI::Enum& member) { member.nullify(); }
inline void unsetMember(KyDAI::Select& member) { member.nullify(); }
template <Aggregate T> void unsetMember(T& member) { member.clear(); }
// clang-format on

// Testing.

template <class T>
bool testMember(const T& member) {
    return !KyDAI::isUnset(member);
}

// clang-format off
inline bool testMember(const KyIfcGUID& member) { return member != KyDAI::unsetAnsiString().c_str(); }
inline bool testMember(const KyDAI::Enum& member) { return member.exists(); }
template <Aggregate T> bool testMember(const T& member) { return !member.isNil(); }
// clang-format on

} // namespace KyBrisane
