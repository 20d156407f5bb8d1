// Reading and writing one attribute of a STEP record, for each kind of member. Failures are the
// filer's exceptions.

#pragma once

#include "brisane/step/aggregate_readers.h"
#include "brisane/step/aggregate_writers.h"
#include "host/sdai/values/enum.h"
#include "host/umbrane/ifc_guid.h"

namespace KyBrisane {

// The values of the two flags, `optional` and `comma`.
inline constexpr bool kOptional = true;
inline constexpr bool kMandatory = false;
inline constexpr bool kFirst = false;
inline constexpr bool kNext = true;

inline void readMember(Filer& filer, double& member, bool optional, bool comma) {
    filer.rdDouble(member, optional, comma);
}
inline void writeMember(Filer& filer, double member, bool optional, bool comma) {
    filer.wrDouble(member, optional, comma);
}

inline void readMember(Filer& filer, int& member, bool optional, bool comma) {
    filer.rdInt(member, optional, comma);
}
inline void writeMember(Filer& filer, int member, bool optional, bool comma) {
    filer.wrInt(member, optional, comma);
}

inline void readMember(Filer& filer, KyDAI::Boolean& member, bool optional, bool comma) {
    filer.rdBoolean(member, optional, comma);
}
inline void writeMember(Filer& filer, KyDAI::Boolean member, bool optional, bool comma) {
    filer.wrBoolean(member, optional, comma);
}

inline void readMember(Filer& filer, KyDAI::Logical& member, bool optional, bool comma) {
    filer.rdLogical(member, optional, comma);
}
inline void writeMember(Filer& filer, KyDAI::Logical member, bool optional, bool comma) {
    filer.wrLogical(member, optional, comma);
}

// The filer knows which strings are binaries.
inline void readMember(Filer& filer, KyAnsiString& member, bool optional, bool comma) {
    filer.rdKyAnsiString(member, optional, comma);
}
inline void writeMember(Filer& filer, const KyAnsiString& member, bool optional, bool comma) {
    filer.wrKyAnsiString(member, optional, comma);
}

inline void readMember(Filer& filer, KyIfcGUID& member, bool optional, bool comma) {
    filer.rdLimitedString(member, KyIfcGUID::kLength, optional, comma);
}
inline void writeMember(Filer& filer, const KyIfcGUID& member, bool optional, bool comma) {
    filer.wrLimitedString(member, KyIfcGUID::kLength, optional, comma);
}

inline void readMember(Filer& filer, KyDAIObjectId& member, bool, bool comma) {
    filer.rdReference(member, comma);
}
inline void writeMember(Filer& filer, KyDAIObjectId member, bool, bool comma) {
    filer.wrReference(member, comma);
}

inline void readMember(Filer& filer, KyDAI::Enum& member, bool optional, bool comma) {
    member.setTextValue(filer.rdEnumerationToStr(optional, comma));
}
inline void writeMember(Filer& filer, const KyDAI::Enum& member, bool optional, bool comma) {
    filer.wrEnumerationStr(member.getTextValue(), optional, comma);
}

inline void readMember(Filer& filer, KyDAI::Select& member, bool optional, bool comma) {
    filer.rdSelect(member, optional, comma);
}
inline void writeMember(Filer& filer, const KyDAI::Select& member, bool optional, bool comma) {
    filer.wrSelect(member, optional, comma);
}

template <class T>
void readMember(Filer& filer, KyDAI::List<T>& member, bool optional, bool comma) {
    OrderedAggrCursor cursor{&member, 0};
    rdOrderedAggr<T>(filer, cursor, optional, comma);
}
template <class Provider>
void readMember(Filer& filer, KyDAI::ListTyped<KyDAI::Select, Provider>& member, bool optional,
                bool comma) {
    OrderedAggrCursor cursor{&member, 0};
    rdOrderedSelectAggr(filer, cursor, Provider::SchemaType(), optional, comma);
}
template <class T>
void writeMember(Filer& filer, const KyDAI::List<T>& member, bool optional, bool comma) {
    wrList<T>(filer, member, optional, comma);
}

template <class T>
void readMember(Filer& filer, KyDAI::Array<T>& member, bool optional, bool comma) {
    OrderedAggrCursor cursor{&member, 0};
    rdOrderedAggr<T>(filer, cursor, optional, comma);
}
template <class T>
void writeMember(Filer& filer, const KyDAI::Array<T>& member, bool optional, bool comma) {
    wrArray<T>(filer, member, optional, comma);
}

template <class T>
void readMember(Filer& filer, KyDAI::Set<T>& member, bool optional, bool comma) {
    rdUnorderedAggr<T>(filer, member, optional, comma);
}
template <class Provider>
void readMember(Filer& filer, KyDAI::SetTyped<KyDAI::Select, Provider>& member, bool optional,
                bool comma) {
    rdUnorderedSelectAggr(filer, member, Provider::SchemaType(), optional, comma);
}
template <class T>
void writeMember(Filer& filer, const KyDAI::Set<T>& member, bool optional, bool comma) {
    wrSet<T>(filer, member, optional, comma);
}

template <class T>
void readMember(Filer& filer, KyDAI::List2d<KyDAI::List<T>>& member, bool optional, bool comma) {
    rdNestedAggr<T>(filer, member, optional, comma);
}
template <class T>
void writeMember(Filer& filer, const KyDAI::List2d<KyDAI::List<T>>& member, bool optional,
                 bool comma) {
    wrList2d<T>(filer, member, optional, comma);
}

} // namespace KyBrisane
