// Run-time classes: a name, a parent, a way to make objects, members, and protocol extensions.
//
// The host's own classes exist for as long as their library is loaded. A module's classes are
// registered while it runs, and belong to the registry. Registering, unregistering, and setting
// extensions or member constructors must not overlap with any other use of the classes; the rest is
// safe on any thread.

#pragma once

#include <atomic>
#include <utility>

#include "host/root/ky_string.h"
#include "host/root/member_collection.h"
#include "host/root/rx_object.h"
#include "host/root/rx_object_impl.h"

using KyPseudoConstructor = KyRxObjectPtr (*)();
using KyMemberConstructor = void (*)(KyRxMemberCollectionBuilder& builder, void* data);

class KY_EXPORT KyRxClass final : public KyRxObject {
public:
    KY_RX_CLASS(KyRxClass);

    KyRxClass(KyString name, KyRxClass* parent, KyPseudoConstructor constructor = nullptr);
    ~KyRxClass() override;

    // References do not keep a class alive.
    void addRef() const noexcept override {}
    void release() const noexcept override {}

    const KyString& name() const noexcept { return m_name; }
    KyRxClass* parent() const noexcept { return m_parent; }

    // What the pseudo-constructor makes; null if the class has none.
    KyRxObjectPtr create() const { return m_constructor ? m_constructor() : nullptr; }

    // The members that the class declares itself. The first request has the member constructor
    // build them, and they are kept. If it throws, so does this, and the next request starts anew.
    // No two member constructors run at the same time.
    const KyRxMemberCollection& members() const;

    // The extension that objects of this class offer as a `protocol`, or null.
    KyRxObjectPtr getX(const KyRxClass* protocol) const;

    // Replaces that extension; null removes it.
    void setX(const KyRxClass* protocol, KyRxObjectPtr extension);

private:
    friend KY_EXPORT void kyrxSetMemberConstructor(KyRxClass*, KyMemberConstructor, void*);

    KyString m_name;
    KyRxClass* m_parent;
    KyPseudoConstructor m_constructor;
    KyVector<std::pair<const KyRxClass*, KyRxObjectPtr>> m_extensions;
    KyMemberConstructor m_memberConstructor = nullptr;
    void* m_memberConstructorData = nullptr;
    mutable KyRxMemberCollection m_members;
    mutable std::atomic<bool> m_awaitsMembers = false;
};

// Tells the class how to build its member collection, and drops one that has been built.
// Throws KyError (ClassNotRegistered) for a null class.
KY_EXPORT void kyrxSetMemberConstructor(KyRxClass* rxClass, KyMemberConstructor constructor,
                                        void* data);

// A new object made by `rxClass` and asked for that class; null if none was made. Throws KyError
// (ClassNotRegistered) for a null class, and KyError_NotThatKindOfClass.
KY_EXPORT KyRxObjectPtr kyrxCreateAs(const KyRxClass* rxClass);

// The body of a class's createObject().
template <class T>
KySmartPtr<T> kyrxCreate() {
    return KySmartPtr<T>::adopt(static_cast<T*>(kyrxCreateAs(T::desc()).detach()));
}

// The usual pseudo-constructor.
template <class T>
KyRxObjectPtr kyrxConstruct() {
    return KyRxObjectImpl<T>::createObject();
}

// Defines what KY_RX_CLASS declares, apart from desc().
#define KY_DEFINE_IDENTITY(Class, Parent)                                                          \
    KyRxClass* Class::isA() const {                                                                \
        return desc();                                                                             \
    }                                                                                              \
    KyRxObject* Class::queryX(const KyRxClass* protocol) const {                                   \
        KyRxObject* answer = queryLevel(desc(), protocol);                                         \
        return answer ? answer : Parent::queryX(protocol);                                         \
    }                                                                                              \
    KySmartPtr<Class> Class::cast(const KyRxObject* object) {                                      \
        return KySmartPtr<Class>::adopt(object ? static_cast<Class*>(object->queryX(desc()))       \
                                               : nullptr);                                         \
    }

// Defines a class of the host. `constructor` is kyrxConstruct<Class>, or null.
#define KY_DEFINE_HOST_CLASS(Class, Parent, name, constructor)                                     \
    KyRxClass* Class::desc() {                                                                     \
        static KyRxClass descriptor(name, Parent::desc(), constructor);                            \
        return &descriptor;                                                                        \
    }                                                                                              \
    KY_DEFINE_IDENTITY(Class, Parent)
