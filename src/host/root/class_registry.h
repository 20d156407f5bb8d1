// The classes that modules have registered. It owns their descriptors. Registering and
// unregistering happen while modules start and stop, on one thread and with nothing else going on.

#pragma once

#include "host/root/rx_class.h"

// Registers a class; the descriptor is good until deleteKyRxClass. Throws KyError
// (ClassAlreadyRegistered) if the name is taken.
//
// The unnamed parameters and the callback describe a class to file formats that this host does not
// have; it takes no notice of them.
KY_EXPORT KyRxClass* newKyRxClass(const KyString& name, KyRxClass* parent,
                                  KyPseudoConstructor constructor, int, int, int, const KyString&,
                                  const KyString&, KyRxNameCallback, int,
                                  KyMemberConstructor memberConstructor, void* data);

KY_EXPORT void deleteKyRxClass(KyRxClass* rxClass) noexcept;

// Null if no module has registered a class of this name.
KY_EXPORT KyRxClass* kyrxFindClass(const KyString& name);

// The bodies of rxInit() and rxUninit(); `descriptor` is the class's g_pDesc.
KY_EXPORT void kyrxRegisterClass(KyRxClass*& descriptor, const char16_t* name, KyRxClass* parent,
                                 KyPseudoConstructor constructor, KyRxNameCallback callback);
KY_EXPORT void kyrxUnregisterClass(KyRxClass*& descriptor);

// For the dynamic linker, which must not unload a module that has left classes behind: classes
// count as the registrant's, and the former registrant is answered.
const KyRxObject* kyrxSetRegistrant(const KyRxObject* module) noexcept;
void kyrxUnregisterClassesOf(const KyRxObject* module) noexcept;

// Defines what KY_MODULE_CLASS declares, apart from rxUninit() and pseudoConstructor().
#define KY_DEFINE_REGISTRATION(Class, Parent, name)                                                \
    KyRxClass* Class::g_pDesc = nullptr;                                                           \
    KyRxClass* Class::desc() {                                                                     \
        return g_pDesc;                                                                            \
    }                                                                                              \
    void Class::rxInit() {                                                                         \
        rxInit(nullptr);                                                                           \
    }                                                                                              \
    void Class::rxInit(KyRxNameCallback callback) {                                                \
        kyrxRegisterClass(g_pDesc, name, Parent::desc(), pseudoConstructor, callback);             \
    }                                                                                              \
    KY_DEFINE_IDENTITY(Class, Parent)

// Defines all that KY_MODULE_CLASS declares.
#define KY_DEFINE_MODULE_CLASS(Class, Parent, name)                                                \
    void Class::rxUninit() {                                                                       \
        kyrxUnregisterClass(g_pDesc);                                                              \
    }                                                                                              \
    KyRxObjectPtr Class::pseudoConstructor() {                                                     \
        return kyrxConstruct<Class>();                                                             \
    }                                                                                              \
    KY_DEFINE_REGISTRATION(Class, Parent, name)
