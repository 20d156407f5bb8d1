// The run-time side of an entity class: registration, identity and creation.

#pragma once

#include "host/root/class_registry.h"
#include "host/sdai/model/application_instance.h"

// Defines what KY_ENTITY_CLASS declares.
#define KY_DEFINE_ENTITY_CLASS(Class, Base, name)                                                  \
    KyDAI::Entity* Class::g_pExpEntityDef = nullptr;                                               \
    void Class::rxUninit() {                                                                       \
        g_pExpEntityDef = nullptr;                                                                 \
        kyrxUnregisterClass(g_pDesc);                                                              \
    }                                                                                              \
    KyRxObjectPtr Class::pseudoConstructor() {                                                     \
        return KyRxObjectImpl<Class>::tryCreateObject();                                           \
    }                                                                                              \
    KY_DEFINE_REGISTRATION(Class, Base, name)

namespace KyBrisane {

// A new instance in no model; null if the class makes none. Throws as kyrxCreateAs does.
KyDAI::ApplicationInstancePtr createInstance(const KyRxClass* entityClass);

// The same, appended to `model`. Null too if that is null or of another schema than `entity`, or
// if `entity` is null. Throws what appending throws.
KyDAI::ApplicationInstancePtr createInstanceIn(KyDAI::Model* model, const KyRxClass* entityClass,
                                               const KyDAI::Entity* entity);

template <class Class>
KySmartPtr<Class> createIn(KyDAI::Model* model) {
    return KySmartPtr<Class>::adopt(static_cast<Class*>(
        createInstanceIn(model, Class::g_pDesc, Class::g_pExpEntityDef).detach()));
}

} // namespace KyBrisane
