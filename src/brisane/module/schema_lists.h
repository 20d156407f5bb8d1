// The schema, and the lists that follow from it. Their definitions are generated.

#pragma once

#include <span>
#include <string_view>

#include "host/sdai/dictionary/schema.h"

namespace KyBrisane {

// The published EXPRESS text, with the module's schema name in its SCHEMA clause.
const char* schemaText();

struct EntityClass {
    std::string_view name; // In lower case.
    bool isAbstract;
    KyRxClass** descriptor;     // Its g_pDesc,
    KyDAI::Entity** definition; // and its g_pExpEntityDef.
};

// In the order of the text.
std::span<const EntityClass> entityClasses();

std::span<const EntityClass* const> concreteClassesByName();

// Supertypes first, and subtypes first. Siblings come in byte order of their names in both, so the
// one is not the other reversed. Each stops at the first class that throws.
void registerEntityClasses();
void unregisterEntityClasses();

// A null dictionary unbinds them, and cannot fail.
void initTypeProviders(const KySmartPtr<KyRxDictionary>& types);

} // namespace KyBrisane
