// How the adaptor's objects refuse what they do not offer, cannot find or cannot read.

#pragma once

#include <stdexcept>

#include "host/root/errors.h"
#include "host/umbrane/ifc_entity.h"

namespace KyIfc {

[[noreturn]] inline void throwNotOffered() {
    throw std::logic_error("The method or operation is not implemented.");
}

// What `pointer` points at. Throws KyError (ObjectMissing) for null.
template <class Pointer>
auto& required(const Pointer& pointer) {
    if (!pointer)
        throw KyError(KyResult::ObjectMissing);
    return *pointer;
}

// The adaptor's object behind an interface. Throws KyError (ObjectMissing) if it is another's.
template <class Object>
const Object& adapted(const typename Object::Interface* entity) {
    return required(dynamic_cast<const Object*>(entity));
}

// Throws KyError (WrongKind) if the attribute cannot be had as a T.
template <class T>
T attributeOf(const KyIfcEntity& entity, KyIfcAttribute attribute) {
    T value{};
    if (!(entity.getAttr(attribute) >> value))
        throw KyError(KyResult::WrongKind);
    return value;
}

} // namespace KyIfc
