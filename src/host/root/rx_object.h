// The root of all run-time objects: things that know their class, can be asked for another, and
// live while they are referenced. References may be added and dropped on any thread.

#pragma once

#include <cstdint>

#include "host/alloc/alloc.h"
#include "host/root/smart_ptr.h"

namespace KyRx {

// What a comparison found. No order between unequal objects is worked out.
enum class Ordering : std::int32_t { Equal = 0, Unequal = 1, NotComparable = 2 };

} // namespace KyRx

class KY_EXPORT KyRxObject : public KyAllocated {
public:
    KyRxObject(const KyRxObject&) = delete;
    KyRxObject& operator=(const KyRxObject&) = delete;
    virtual ~KyRxObject();

    static KyRxClass* desc();

    // This object as a `protocol`, or its protocol extension for that class, with one reference
    // for the caller. Null if there is neither, or if `protocol` is null.
    virtual KyRxObject* queryX(const KyRxClass* protocol) const;

    // queryX, but throws KyError_NotThatKindOfClass where that answers null.
    virtual KyRxObject* x(const KyRxClass* protocol) const;

    // Null while the object's class is not registered.
    virtual KyRxClass* isA() const;

    virtual void addRef() const noexcept = 0;
    virtual void release() const noexcept = 0;
    virtual std::int32_t numRefs() const noexcept;

    // A new object of this class that has copied from this one. Throws as copyFrom does.
    virtual KyRxObjectPtr clone() const;

    // Throws KyError (NotApplicable) in classes that cannot be copied.
    virtual void copyFrom(const KyRxObject* source);

    // Unless a class knows better, an object equals only itself.
    virtual KyRx::Ordering comparedTo(const KyRxObject* other) const;
    virtual bool isEqualTo(const KyRxObject* other) const;

protected:
    KyRxObject() = default;

    // One step of queryX: what `level`, one of this object's classes, has to offer.
    KyRxObject* queryLevel(const KyRxClass* level, const KyRxClass* protocol) const;
};

// Declares the identity of a class. cast() answers null for null and for an object of another
// class. The class is defined with KY_DEFINE_HOST_CLASS, unless it uses KY_MODULE_CLASS.
#define KY_RX_CLASS(Class)                                                                         \
    static KyRxClass* desc();                                                                      \
    KyRxClass* isA() const override;                                                               \
    KyRxObject* queryX(const KyRxClass* protocol) const override;                                  \
    static KySmartPtr<Class> cast(const KyRxObject* object)

class KyString;
using KyRxNameCallback = void (*)(const KyRxClass*, KyString&, int);

// Declares a class that its module registers while it runs; see KY_DEFINE_MODULE_CLASS.
//
//   g_pDesc             the descriptor, which desc() answers; null while not registered
//   rxInit()            throws KyError (ClassAlreadyRegistered)
//   rxUninit()          throws KyError (ClassNotRegistered)
//   pseudoConstructor() a new object, as the descriptor makes them
#define KY_MODULE_CLASS(Class)                                                                     \
    static KyRxClass* g_pDesc;                                                                     \
    static void rxInit();                                                                          \
    static void rxInit(KyRxNameCallback callback);                                                 \
    static void rxUninit();                                                                        \
    static KyRxObjectPtr pseudoConstructor();                                                      \
    KY_RX_CLASS(Class)
