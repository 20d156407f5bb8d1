// Modules that bring a schema, and how the data-access layer finds them by the schema's name.
// Looking one up is safe on any thread, as long as no module is being started or stopped.

#pragma once

#include <optional>
#include <string_view>

#include "host/root/rx_module.h"
#include "host/sdai/dictionary/schema.h"

class KY_EXPORT KyExpSchemaModule : public KyRxModule {
public:
    // Withdraws the module from under all its names.
    ~KyExpSchemaModule() override;

    virtual const KyAnsiString& hostModuleName() const = 0;
    virtual const KyAnsiString& schemaName() const = 0;

    // The KyDAI::Schema, bound to the module's classes.
    virtual KyRxObjectPtr getSchemaDef() = 0;
};

namespace KyDAI {

// A schema that is ready for use.
struct BoundSchema {
    KyRxModulePtr module; // Keeps it loaded. Null for a schema that no module has brought.
    SchemaPtr schema;
    KyAnsiString fileSchemaName; // What the header of a new file says.
};

// Makes `module` answer to `name`, in place of any other.
KY_EXPORT void registerSchemaModule(KyExpSchemaModule& module, const KyAnsiString& name,
                                    const KyAnsiString& fileSchemaName);

// Case does not matter. Throws what getSchemaDef throws.
KY_EXPORT std::optional<BoundSchema> findSchema(std::string_view name);

} // namespace KyDAI
