#include "host/sdai/dictionary/entity.h"

#include "host/root/rx_class.h"
#include "host/sdai/dictionary/names.h"

namespace KyDAI {

KY_DEFINE_HOST_CLASS(Entity, KyRxObject, u"KyDAI::Entity", nullptr)

Entity::Entity(const Schema& schema, std::size_t index, std::string_view declaredName,
               bool isAbstract)
    : m_name(toLower(declaredName)), m_declaredName(declaredName), m_keyword(toUpper(declaredName)),
      m_schema(&schema), m_index(index), m_isAbstract(isAbstract) {}

bool Entity::isKindOf(const Entity* other) const noexcept {
    return this == other || (m_supertype && m_supertype->isKindOf(other));
}

} // namespace KyDAI
