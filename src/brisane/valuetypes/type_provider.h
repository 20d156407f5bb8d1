// Each enumeration and each select has a type provider, named after it with "TypeProvider"
// appended, that knows its type in the parsed schema. See KyDAI::TypeProvider for threads.

#pragma once

#include "host/root/immortal.h"
#include "host/sdai/dictionary/type_provider.h"

//   instance()      the one provider that is ever bound
//   init(types)     binds it; a null dictionary unbinds it
//   SchemaType()    its type; null unless the module has bound its schema
#define KY_TYPE_PROVIDER(Provider, Type)                                                           \
    static constexpr const char* kClassName = "KyBrisane::" #Provider;                             \
    static Provider& instance() noexcept;                                                          \
    static void init(const KySmartPtr<KyRxDictionary>& types);                                     \
    static const Type* SchemaType() noexcept {                                                     \
        return instance().getSchemaType();                                                         \
    }                                                                                              \
    constexpr Provider() noexcept = default

#define KY_DEFINE_TYPE_PROVIDER(Provider, lowerCaseName)                                           \
    Provider& Provider::instance() noexcept {                                                      \
        static constinit KyImmortal<Provider> provider;                                            \
        return provider.object;                                                                    \
    }                                                                                              \
    void Provider::init(const KySmartPtr<KyRxDictionary>& types) {                                 \
        instance().initSchemaType(types, lowerCaseName);                                           \
    }
