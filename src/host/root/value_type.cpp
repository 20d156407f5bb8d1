/*
 * Holds the fallback behaviour of value types and defines the type objects for void, numbers,
 * strings and arrays of them. A type that overrides nothing has no default value, needs no hook
 * and refuses each conversion. The two string types override convertFrom, so either can be made
 * from the other or from a character pointer.
 */
#include "host/root/value_type.h"

#include "host/root/value_type_of.h"

bool KyRxValueType::canMakeDefaultValue() const {
    return false;
}

const KyRxValueHook* KyRxValueType::destroyHook() const noexcept {
    return nullptr;
}

KyRxValue KyRxValueType::makeDefaultValue() const {
    return {};
}

bool KyRxValueType::convertTo(const KyRxValueType&, const KyRxValue&, KyRxValue&) const {
    return false;
}

bool KyRxValueType::convertFrom(const KyRxValue&, KyRxValue&) const {
    return false;
}

namespace {

// Derives from the base directly, because KyRxValueTypeOf would need sizeof(void).
struct VoidType final : KyRxValueType {
    using Payload = void;

    constexpr VoidType() noexcept : KyRxValueType(0) {}
};

// `String` is made from characters and from `Other`, the other string class.
template <class String, class Other>
struct StringType final : KyRxValueTypeOf<String> {
    bool convertFrom(const KyRxValue& source, KyRxValue& result) const override {
        // A boxed null pointer ends the attempt here: the answer is false and `result` is
        // untouched.
        if (const auto* text = source.getIf<const char*>())
            return *text && kyrxConverted(result, String(*text));
        const Other* other = source.getIf<Other>();
        return other && kyrxConverted(result, String(*other));
    }
};

} // namespace

// The `Payload` of each argument selects the Desc that is defined. The objects are constinit,
// hence the constexpr constructors, and so are ready before any dynamic initialisation runs.
KY_DEFINE_VALUE_TYPE(VoidType)
KY_DEFINE_VALUE_TYPE(KyRxValueTypeOf<bool>)
KY_DEFINE_VALUE_TYPE(KyRxValueTypeOf<int>)
KY_DEFINE_VALUE_TYPE(KyRxValueTypeOf<unsigned>)
KY_DEFINE_VALUE_TYPE(KyRxValueTypeOf<double>)
KY_DEFINE_VALUE_TYPE(KyRxValueTypeOf<const char*>)
KY_DEFINE_VALUE_TYPE(StringType<KyAnsiString, KyString>)
KY_DEFINE_VALUE_TYPE(StringType<KyString, KyAnsiString>)
KY_DEFINE_VALUE_TYPE(KyRxValueTypeOf<KyArray<int>>)
KY_DEFINE_VALUE_TYPE(KyRxValueTypeOf<KyArray<double>>)
KY_DEFINE_VALUE_TYPE(KyRxValueTypeOf<KyArray<KyAnsiString>>)
KY_DEFINE_VALUE_TYPE(KyRxValueTypeOf<KyArray<KyRxValue>>)
KY_DEFINE_VALUE_TYPE(KyRxValueTypeOf<KyArray<KyArray<int>>>)
KY_DEFINE_VALUE_TYPE(KyRxValueTypeOf<KyArray<KyArray<double>>>)
