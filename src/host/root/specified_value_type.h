// A value type that holds what another holds, and says more exactly what it stands for: a double
// that is an "IfcParameterValue". Its values convert as those of the underlying type do, and to it.
//
// Whoever makes one keeps it alive for as long as there are values of it.

#pragma once

#include "host/root/rx_value.h"

class KY_EXPORT KyRxSpecifiedValueType : public KyRxValueType {
public:
    KyRxSpecifiedValueType(const KyRxValueType& underlying, KyAnsiString specification) noexcept;
    ~KyRxSpecifiedValueType() override;

    const KyRxValueType& underlyingType() const noexcept { return m_underlying; }
    const KyAnsiString& specification() const noexcept { return m_specification; }

    // A value of this type with the payload of `value`, which is of the underlying type.
    KyRxValue specify(const KyRxValue& value) const { return {*this, value.payload()}; }

    const KyRxValueHook* destroyHook() const noexcept override;
    bool convertTo(const KyRxValueType& target, const KyRxValue& source,
                   KyRxValue& result) const override;

private:
    const KyRxValueType& m_underlying;
    KyAnsiString m_specification;
};
