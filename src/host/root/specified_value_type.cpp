#include "host/root/specified_value_type.h"

#include "host/root/value_type_of.h"

KyRxSpecifiedValueType::KyRxSpecifiedValueType(const KyRxValueType& underlying,
                                               KyAnsiString specification) noexcept
    : KyRxValueType(underlying.size()), m_underlying(underlying),
      m_specification(std::move(specification)) {}

KyRxSpecifiedValueType::~KyRxSpecifiedValueType() = default;

const KyRxValueHook* KyRxSpecifiedValueType::destroyHook() const noexcept {
    return m_underlying.destroyHook();
}

bool KyRxSpecifiedValueType::convertTo(const KyRxValueType& target, const KyRxValue& source,
                                       KyRxValue& result) const {
    const KyRxValue plain(m_underlying, source.payload());
    return target == m_underlying ? kyrxConverted(result, plain) : plain.convert(target, result);
}
