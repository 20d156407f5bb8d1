// The exceptions of the aggregates. Clients compare these texts, so they are spelled out here,
// trailing blanks and all, and do not follow this compiler's names for the types.

#pragma once

#include <initializer_list>
#include <string_view>

#include "host/sdai/aggregates/list.h"
#include "host/sdai/dai_exception.h"

namespace KyDAI {

struct Refusal {
    ErrorCode code;
    const char* description;
};

namespace Refusals {

inline constexpr Refusal kNotOffered{kExpressionNotSupported,
                                     "Expression evaluation not supported "};
inline constexpr Refusal kNotOfferedByIterator{kExpressionNotSupported,
                                               "Expression evaluation not supported"};
inline constexpr Refusal kNoInstance{kAggregateDoesNotExist, "Aggregate instance does not exist."};
inline constexpr Refusal kNotAList{kAggregateInvalid, "The aggregate instance is not a list"};
inline constexpr Refusal kRowNotMade{kAggregateInvalid, "Aggregate instance invalid"};
inline constexpr Refusal kEmpty{kAggregateEmpty, "Aggregate instance is empty"};
inline constexpr Refusal kWrongValue{kValueTypeInvalid, "Value type invalid "};
inline constexpr Refusal kNoCurrentMember{kCurrentMemberNotDefined,
                                          "Current member is not defined"};
inline constexpr Refusal kBadIndex{kIndexInvalid, "Index invalid "};
inline constexpr Refusal kTooManyMembers{kSystemError, "Underlying system error"};

} // namespace Refusals

// Throws DaiException in the name of the function whose pieces are given.
[[noreturn]] KY_EXPORT void refuse(Refusal refusal,
                                   std::initializer_list<std::string_view> function);

// How a type of member is spelled in those names.
// clang-format off
template <class T> inline constexpr const char* kSpelling = nullptr;
template <> inline constexpr const char* kSpelling<int> = "int";
template <> inline constexpr const char* kSpelling<double> = "double";
template <> inline constexpr const char* kSpelling<KyAnsiString> = "class KyAnsiString";
template <> inline constexpr const char* kSpelling<KyDAIObjectId> = "class KyDAIObjectId";
template <> inline constexpr const char* kSpelling<Select> = "class KyDAI::Select";
template <> inline constexpr const char* kSpelling<Aggr*> = "class KyDAI::Aggr *";
// clang-format on

} // namespace KyDAI
