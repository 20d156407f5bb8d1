// Finding classes and properties by name, as a tool does.

#pragma once

#include <stdexcept>
#include <string>

#include "host/root/class_registry.h"
#include "host/root/rx_property.h"

inline KyRxClass* classNamed(const std::string& entity) {
    return kyrxFindClass(("KyBrisane::" + entity).c_str());
}

template <class Property = KyRxProperty>
const Property& propertyOf(const std::string& entity, const std::string& name) {
    const auto property = Property::cast(kyrxFindMember(classNamed(entity), name.c_str()));
    if (!property)
        throw std::runtime_error("there is no such property as " + entity + '.' + name);
    return *property;
}
