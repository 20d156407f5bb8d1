#include "host/root/class_registry.h"

#include <map>
#include <memory>

#include "host/root/errors.h"

namespace {

struct Registration {
    std::unique_ptr<KyRxClass> descriptor;
    const KyRxObject* registrant;
    KyRxClass** heldIn = nullptr; // The class's g_pDesc, if known.
};

// Never destroyed: a module may stop while the process exits.
std::map<KyString, Registration>& registrations() {
    static auto* const all = new std::map<KyString, Registration>;
    return *all;
}

const KyRxObject* g_registrant = nullptr;

} // namespace

KyRxClass* newKyRxClass(const KyString& name, KyRxClass* parent, KyPseudoConstructor constructor,
                        int, int, int, const KyString&, const KyString&, KyRxNameCallback, int,
                        KyMemberConstructor memberConstructor, void* data) {
    auto descriptor = std::make_unique<KyRxClass>(name, parent, constructor);
    kyrxSetMemberConstructor(descriptor.get(), memberConstructor, data);
    const auto [entry, isNew] =
        registrations().try_emplace(name, Registration{std::move(descriptor), g_registrant});
    if (!isNew)
        throw KyError(KyResult::ClassAlreadyRegistered);
    return entry->second.descriptor.get();
}

void deleteKyRxClass(KyRxClass* rxClass) noexcept {
    if (rxClass && kyrxFindClass(rxClass->name()) == rxClass)
        registrations().erase(KyString(rxClass->name()));
}

KyRxClass* kyrxFindClass(const KyString& name) {
    const auto entry = registrations().find(name);
    return entry == registrations().end() ? nullptr : entry->second.descriptor.get();
}

void kyrxRegisterClass(KyRxClass*& descriptor, const char16_t* name, KyRxClass* parent,
                       KyPseudoConstructor constructor, KyRxNameCallback callback) {
    if (descriptor)
        throw KyError(KyResult::ClassAlreadyRegistered);
    descriptor = newKyRxClass(name, parent, constructor, 0, 0, 0, KyString::kEmpty,
                              KyString::kEmpty, callback, 0, nullptr, nullptr);
    registrations().at(descriptor->name()).heldIn = &descriptor;
}

void kyrxUnregisterClass(KyRxClass*& descriptor) {
    if (!descriptor)
        throw KyError(KyResult::ClassNotRegistered);
    deleteKyRxClass(descriptor);
    descriptor = nullptr;
}

const KyRxObject* kyrxSetRegistrant(const KyRxObject* module) noexcept {
    return std::exchange(g_registrant, module);
}

void kyrxUnregisterClassesOf(const KyRxObject* module) noexcept {
    std::erase_if(registrations(), [&](const auto& entry) {
        const Registration& registration = entry.second;
        if (registration.registrant == module && registration.heldIn)
            *registration.heldIn = nullptr;
        return registration.registrant == module;
    });
}
