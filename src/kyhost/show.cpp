// Shows one instance as a tool would that knows no entity class: through its run-time properties.

#include <algorithm>
#include <charconv>
#include <iostream>
#include <stdexcept>

#include "host/root/errors.h"
#include "host/root/rx_class.h"
#include "host/root/rx_property.h"
#include "host/sdai/values/select.h"
#include "kyhost/commands.h"
#include "kyhost/value_text.h"

namespace kyhost {
namespace {

using KyDAI::ApplicationInstance;

const ApplicationInstance* findInstance(const KyDAI::Model& model, std::string_view digits) {
    std::int64_t number = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, number);
    return error == std::errc() && end == last ? model.findInstance(number).instance() : nullptr;
}

KyArray<KyDAIObjectId> collect(const KyRxCollectionProperty& property,
                               const ApplicationInstance& instance) {
    KyArray<KyDAIObjectId> identifiers;
    for (const auto each = property.createValueIterator(&instance); each && !each->done();
         each->next()) {
        if (KyDAIObjectId identifier; each->current() >> identifier)
            identifiers.push_back(identifier);
    }
    return identifiers;
}

// Void for a single select that the instance's entity redeclares as derived: generic access has
// nothing for it then, and the select that it inherits holds no value.
KyRxValue valueOf(const KyRxMember& member, const ApplicationInstance& instance) {
    if (const auto collection = KyRxCollectionProperty::cast(&member))
        return collect(*collection, instance);

    // No property reads a single select.
    if (member.type() == &KyRxValueType::Desc<KyDAI::Select*>::value())
        return instance.getAttrCaseInsensitive(KyAnsiString(member.name()).c_str());

    KySmartPtr<KyRxProperty> property;
    property.assignQueried(&member);
    KyRxValue value;
    if (const KyResult result = property->readValue(&instance, value); result != KyResult::Ok)
        throw KyError(result);
    return value;
}

// A property gives a BINARY as it gives a string.
bool isBinary(const KyDAI::Entity& entity, const KyAnsiString& name) {
    return std::ranges::any_of(entity.parameters(), [&](const KyDAI::Entity::Parameter& each) {
        return each.attribute->isBinary() && each.attribute->declaredName() == name;
    });
}

} // namespace

void show(KyHost&, Arguments arguments) {
    const KyDAI::ModelPtr model = load(arguments[0]);
    const ApplicationInstance* instance = findInstance(*model, arguments[1]);
    if (!instance)
        throw std::runtime_error(arguments[0] + ": there is no instance number " + arguments[1]);

    const KyDAI::Entity& entity = *instance->getInstanceType();
    std::cout << '#' << instance->id().number() << ' ' << entity.declaredName().view() << '\n';
    for (const KyRxMember* member : kyrxAllMembers(instance->isA())) {
        const KyAnsiString name(member->name());
        const KyRxValue value = valueOf(*member, *instance);
        std::cout << name.view() << ": "
                  << (value.isVoid() ? "$" : textOf(value, *model, isBinary(entity, name))) << '\n';
    }
}

} // namespace kyhost
