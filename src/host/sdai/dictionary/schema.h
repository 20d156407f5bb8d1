// A parsed EXPRESS schema.
//
// It keeps its entities, attributes and types alive. They point at it and at each other without a
// reference, so none may be used once the schema is gone. With its factory set, a schema never
// changes, and any number of threads may use it.

#pragma once

#include <span>
#include <string_view>

#include "host/root/rx_dictionary.h"
#include "host/sdai/dictionary/entity.h"
#include "host/sdai/dictionary/instance_factory.h"
#include "host/sdai/dictionary/names.h"

namespace KyDAI {

class KY_EXPORT Schema : public KyRxObject {
public:
    KY_RX_CLASS(Schema);

    // As the SCHEMA clause spells it.
    const KyAnsiString& name() const noexcept { return m_name; }

    // In the order of the text.
    std::span<const EntityPtr> entities() const noexcept { return m_entities; }

    // Case does not matter. Null if there is no such entity.
    EntityPtr find(const KyAnsiString& entityName) const { return findEntity(entityName); }
    Entity* findEntity(std::string_view entityName) const noexcept;

    // Each EnumerationType and SelectType, under its name in lower case.
    const KySmartPtr<KyRxDictionary>& types() const noexcept { return m_types; }

    // The schema holds a reference to its factory.
    InstanceFactory* instanceFactory() const noexcept { return m_factory.get(); }
    void setInstanceFactory(InstanceFactory* factory) noexcept { m_factory = factory; }

protected:
    explicit Schema(std::string_view name);

private:
    friend class SchemaBuilder;

    KyAnsiString m_name;
    KyVector<EntityPtr> m_entities;
    NameMap<Entity*> m_entitiesByName;
    KySmartPtr<KyRxDictionary> m_types;
    KySmartPtr<InstanceFactory> m_factory;
};

using SchemaPtr = KySmartPtr<Schema>;

} // namespace KyDAI

namespace ExpRT {

// Throws KyError (SyntaxError), with line and column, if the text is not a schema. Of several
// supertypes, only the first counts.
KY_EXPORT KyDAI::SchemaPtr initSchema(const char* expressText);

} // namespace ExpRT
