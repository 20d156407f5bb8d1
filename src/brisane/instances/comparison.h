// Comparing two instances, class by class from the root down. `result` is Equal until the first
// difference, and nothing is compared after that.

#pragma once

#include <concepts>

#include "host/sdai/model/application_instance.h"
#include "host/sdai/values/equality.h"

namespace KyBrisane {

// `other` as a Class, if the comparison goes on at that class. If it is none, that ends it.
template <class Class>
const Class* comparable(const KyDAI::ApplicationInstance* other, KyRx::Ordering& result) {
    if (result != KyRx::Ordering::Equal)
        return nullptr;
    const auto* that = dynamic_cast<const Class*>(other);
    if (!that)
        result = KyRx::Ordering::NotComparable;
    return that;
}

// Here, unlike in Aggr's own comparison, nil equals empty.
inline bool isEqualAggr(const KyDAI::Aggr& first, const KyDAI::Aggr& second) {
    return first.isNil() || second.isNil() ? first.empty() == second.empty() : first == second;
}

template <class T>
bool isEqualMember(const T& first, const T& second) {
    if constexpr (std::derived_from<T, KyDAI::Aggr>)
        return isEqualAggr(first, second);
    else
        return KyDAI::isEqualValue(first, second);
}

template <class T>
void compareMember(const T& first, const T& second, KyRx::Ordering& result) {
    if (result == KyRx::Ordering::Equal && !isEqualMember(first, second))
        result = KyRx::Ordering::Unequal;
}

} // namespace KyBrisane
