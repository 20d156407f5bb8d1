// Lets a module reach an enumeration or a select of its schema without a search. A provider holds
// no reference, so its module unbinds it before it lets go of the schema. It must not be read while
// it is being bound.

#pragma once

#include "host/root/smart_ptr.h"

class KyRxDictionary;

namespace KyDAI {

class KY_EXPORT EnumerationType;
class KY_EXPORT SelectType;

template <class Type>
class KY_EXPORT TypeProvider {
public:
    virtual ~TypeProvider() = default;

    // Null while unbound.
    const Type* getSchemaType() const noexcept { return m_type; }

protected:
    constexpr TypeProvider() noexcept = default;
    TypeProvider(const TypeProvider&) = default;
    TypeProvider& operator=(const TypeProvider&) = default;

    // Unbinds if `types` is null or has no such type.
    void initSchemaType(const KySmartPtr<KyRxDictionary>& types, const char* lowerCaseName);

private:
    const Type* m_type = nullptr;
};

extern template class TypeProvider<EnumerationType>;
extern template class TypeProvider<SelectType>;

using EnumItemTypeProvider = TypeProvider<EnumerationType>;
using SelectTypeProvider = TypeProvider<SelectType>;

} // namespace KyDAI
