// Modules: what the dynamic linker loads, starts, stops and unloads.
//
// References to a module are locks. They do not own it, but the dynamic linker does not unload a
// module that is locked. Locks may be taken on any thread; everything else happens on one.

#pragma once

#include <atomic>
#include <cstdint>
#include <utility>

#include "host/root/ky_string.h"
#include "host/root/rx_object.h"

// The release of the host that this is compiled against. A module built for another is refused.
inline constexpr int kKyApiMajorVersion = 1;
inline constexpr int kKyApiMinorVersion = 0;

class KY_EXPORT KyRxModule : public KyRxObject {
public:
    KY_RX_CLASS(KyRxModule);

    // What dlopen answered for the module's file.
    virtual void* moduleHandle() const noexcept = 0;
    virtual void deleteModule() noexcept = 0;

    virtual void initApp() = 0;
    virtual void uninitApp() = 0;

    // The full path, or empty if it cannot be told.
    virtual KyString moduleFileName() const = 0;
};

using KyRxModulePtr = KySmartPtr<KyRxModule>;

KY_EXPORT KyString kyrxModuleFileName(void* moduleHandle);

// Completes the module class T. There is one such object at a time.
template <class T, class Interface = T>
class KyRxWin32Module final : public T {
public:
    // The object that exists, or else a new one, which takes the handle out of `moduleHandle`.
    static Interface* createModule(void*& moduleHandle) {
        if (!g_moduleObject) {
            g_moduleObject = new KyRxWin32Module(moduleHandle);
            moduleHandle = nullptr;
        }
        return g_moduleObject;
    }

    void addRef() const noexcept override { ++m_locks; }
    void release() const noexcept override { --m_locks; }
    std::int32_t numRefs() const noexcept override { return m_locks; }

    void* moduleHandle() const noexcept override { return m_handle; }
    void deleteModule() noexcept override {
        g_moduleObject = nullptr;
        delete this;
    }
    KyString moduleFileName() const override { return kyrxModuleFileName(m_handle); }

private:
    explicit KyRxWin32Module(void* handle) : m_handle(handle) {}

    static inline KyRxWin32Module* g_moduleObject = nullptr;

    mutable std::atomic<std::int32_t> m_locks = 0;
    void* m_handle;
};

// Defines the two entry points of a module file.
#define KY_DEFINE_MODULE(Module)                                                                   \
    extern "C" KY_EXPORT KyRxModule* kyrxCreateModuleObject(void** moduleHandle) {                 \
        return KyRxWin32Module<Module>::createModule(*moduleHandle);                               \
    }                                                                                              \
    extern "C" KY_EXPORT void kyrxGetAPIVersion(int* major, int* minor, int* build, int* patch) {  \
        *major = kKyApiMajorVersion;                                                               \
        *minor = kKyApiMinorVersion;                                                               \
        *build = 0;                                                                                \
        *patch = 0;                                                                                \
    }
