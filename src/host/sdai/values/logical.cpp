/*
 * Defines how boxed Boolean and Logical values are made from plain ones, and how a Boolean becomes
 * a bool. Both share convertTruth, to which Logical adds the code for unknown.
 */
#include "host/sdai/values/logical.h"

#include "host/root/value_type_of.h"

namespace {

using KyDAI::Boolean;
using KyDAI::Logical;

// Differs from the enumerator Logical::Unknown, which is 2, so the number must be translated and
// not cast.
constexpr unsigned kUnknownCode = 4;

template <class Truth>
bool convertTruth(const KyRxValue& source, KyRxValue& result) {
    if (const bool* flag = source.getIf<bool>())
        return kyrxConverted(result, *flag ? Truth::True : Truth::False);
    const unsigned* code = source.getIf<unsigned>();
    // Only 0 and 1 pass. The numbers 2 and 3 are refused, although they are values of the
    // enumerations.
    return code && *code <= 1 && kyrxConverted(result, *code == 1 ? Truth::True : Truth::False);
}

struct BooleanType final : KyRxValueTypeOf<Boolean> {
    bool convertTo(const KyRxValueType& target, const KyRxValue& source,
                   KyRxValue& result) const override {
        const Boolean value = *source.getIf<Boolean>();
        return target == Desc<bool>::value() &&
               (value == Boolean::False || value == Boolean::True) &&
               kyrxConverted(result, value == Boolean::True);
    }

    bool convertFrom(const KyRxValue& source, KyRxValue& result) const override {
        return convertTruth<Boolean>(source, result);
    }
};

struct LogicalType final : KyRxValueTypeOf<Logical> {
    bool convertFrom(const KyRxValue& source, KyRxValue& result) const override {
        // Tested first, since convertTruth refuses 4.
        if (const unsigned* code = source.getIf<unsigned>(); code && *code == kUnknownCode)
            return kyrxConverted(result, Logical::Unknown);
        return convertTruth<Logical>(source, result);
    }
};

} // namespace

KY_DEFINE_VALUE_TYPE(BooleanType)
KY_DEFINE_VALUE_TYPE(LogicalType)
