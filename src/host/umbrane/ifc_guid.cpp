/*
 * Lets a GUID be boxed, and converts it to and from text.
 */
#include "host/umbrane/ifc_guid.h"

#include "host/root/value_type_of.h"

namespace {

// 22 bytes and the NUL, with no padding.
static_assert(sizeof(KyIfcGUID) == 23 && std::is_trivially_copyable_v<KyIfcGUID>);

struct GuidType final : KyRxValueTypeOf<KyIfcGUID> {
    bool convertTo(const KyRxValueType& target, const KyRxValue& source,
                   KyRxValue& result) const override {
        return KyRxValue(source.getIf<KyIfcGUID>()->c_str()).convert(target, result);
    }

    bool convertFrom(const KyRxValue& source, KyRxValue& result) const override {
        KyAnsiString text;
        // The length is tested first because the constructor would silently cut a longer text: 22
        // bytes pass, 23 are refused.
        return source >> text && text.length() <= KyIfcGUID::kLength &&
               kyrxConverted(result, KyIfcGUID(text));
    }
};

} // namespace

KY_DEFINE_VALUE_TYPE(GuidType)
