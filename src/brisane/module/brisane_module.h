// The module object of Brisane.hxm. The host calls these on one thread, and while nothing else uses
// the module; once the schema is bound, its classes may be used on any.

#pragma once

#include "host/sdai/dictionary/schema_module.h"

namespace KyBrisane {

class KY_EXPORT KyBrisaneModule : public KyExpSchemaModule {
public:
    KyBrisaneModule();
    ~KyBrisaneModule() override;

    // Registers the classes, offers their properties if the host wants them, and hands the module
    // to Umbrane. Throws KyError if there is no Umbrane, or with ClassAlreadyRegistered; what has
    // been done by then is not undone.
    void initApp() override;

    // Undoes that, and unbinds the schema. It stops at the first class that is not registered, with
    // KyError (ClassNotRegistered); even then, no class is left bound.
    void uninitApp() override;

    const KyAnsiString& hostModuleName() const override;
    const KyAnsiString& schemaName() const override;

    // The first call parses the schema and binds the classes and the type providers to it. If that
    // fails, nothing is bound: before initApp it throws KyError (ClassNotRegistered).
    KyRxObjectPtr getSchemaDef() override;
};

} // namespace KyBrisane
