// Selects as boxed values, and boxed values as selects.

#include "host/root/specified_value_type.h"
#include "host/root/value_type_of.h"
#include "host/sdai/dictionary/enumeration_type.h"
#include "host/sdai/values/enum.h"
#include "host/sdai/values/select.h"

namespace KyDAI {
namespace {

// Both steps can refuse: the value may not convert to T, or the select may have no place for it.
// Either way the answer is false and the next type can be tried. Argument is separate from T
// because the setters take their values by copy, by reference or as a view of the text.
template <class T, class Argument>
bool setFrom(const KyRxValue& value, Select& target, bool (Select::*set)(Argument)) {
    T converted{};
    return value >> converted && (target.*set)(converted);
}

// `fresh` is empty, and is thrown away if this answers false.
bool convertInto(const KyRxValue& value, Select& fresh) {
    // A boxed Select arrives here too, since SelectValueType converts it to a pointer to its
    // payload. The answer is final: a null pointer, or a value the schema type has no member for,
    // is not tried as anything else.
    if (Select* source = nullptr; value >> source)
        return source && fresh.setValueFrom(*source);

    // The enumeration's name picks the member, so this works even where the select has several
    // enumeration members.
    if (Enum* source = nullptr; value >> source) {
        return source && source->getSchemaType() &&
               fresh.underlyingTypeName(source->getSchemaType()->name()) &&
               fresh.setEnumeration(source->getTextValue());
    }

    // Once the member is named, the setters below store only what fits it.
    const auto* specified = dynamic_cast<const KyRxSpecifiedValueType*>(&value.type());
    if (specified && !fresh.underlyingTypeName(specified->specification()))
        return false;

    // The order decides where a value converts to more than one type. Text goes to a string member
    // before an item is looked for, and a number that converts to both double and int is offered
    // as a double first.
    return setFrom<KyDAIObjectId>(value, fresh, &Select::setHandle) ||
           setFrom<double>(value, fresh, &Select::setDouble) ||
           setFrom<int>(value, fresh, &Select::setInt32) ||
           setFrom<Boolean>(value, fresh, &Select::setBoolean) ||
           setFrom<Logical>(value, fresh, &Select::setLogical) ||
           setFrom<KyAnsiString>(value, fresh, &Select::setString) ||
           setFrom<KyAnsiString>(value, fresh, &Select::setEnumeration) ||
           setFrom<KyArray<int>>(value, fresh, &Select::setInt32Array) ||
           setFrom<KyArray<double>>(value, fresh, &Select::setDoubleArray) ||
           setFrom<KyArray<KyDAIObjectId>>(value, fresh, &Select::setHandleArray);
}

struct SelectValueType final : KyRxValueTypeOf<Select> {
    bool canMakeDefaultValue() const override { return true; }
    KyRxValue makeDefaultValue() const override { return emptySelect(); }

    // The pointer is to the payload of `source`, and is good for as long as that is.
    bool convertTo(const KyRxValueType& target, const KyRxValue& source,
                   KyRxValue& result) const override {
        return target == Desc<Select*>::value() &&
               kyrxConverted(result, const_cast<Select*>(source.getIf<Select>()));
    }
};

} // namespace

bool operator>>(const KyRxValue& value, Select& target) {
    // Naming a type drops the present value, so a setter that refuses afterwards would leave the
    // target empty. Working on a second select avoids that, and also lets `value` point to the
    // target itself.
    Select fresh(target.getSchemaType());
    if (!convertInto(value, fresh))
        return false;
    target = std::move(fresh);
    return true;
}

} // namespace KyDAI

KY_DEFINE_VALUE_TYPE(KyDAI::SelectValueType)
KY_DEFINE_VALUE_TYPE(KyRxValueTypeOf<KyDAI::Select*>)
KY_DEFINE_VALUE_TYPE(KyRxValueTypeOf<KyArray<KyDAI::Select>>)
