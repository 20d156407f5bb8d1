/*
 * Binds a provider by looking its type up in the schema's dictionary; with no dictionary, no such
 * entry or a failed cast, the provider is left unbound.
 */
#include "host/sdai/dictionary/type_provider.h"

#include "host/root/rx_dictionary.h"
#include "host/sdai/dictionary/enumeration_type.h"
#include "host/sdai/dictionary/select_type.h"

namespace KyDAI {

template <class Type>
void TypeProvider<Type>::initSchemaType(const KySmartPtr<KyRxDictionary>& types,
                                        const char* lowerCaseName) {
    m_type = types ? Type::cast(types->getAt(lowerCaseName).get()).get() : nullptr;
}

template class TypeProvider<EnumerationType>;
template class TypeProvider<SelectType>;

} // namespace KyDAI
