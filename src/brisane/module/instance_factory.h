// Makes instances of the concrete entity classes for the data-access layer. It has no state, so any
// thread may use it while the module runs.

#pragma once

#include "host/sdai/dictionary/instance_factory.h"

class KY_EXPORT KyBrisaneInstanceFactory : public KyDAI::InstanceFactory {
public:
    KY_MODULE_CLASS(KyBrisaneInstanceFactory);

    // Throws KyError (ClassNotRegistered).
    static KySmartPtr<KyBrisaneInstanceFactory> createObject();

    // Null for null, and for any name but exactly that of a concrete entity in lower case. Throws
    // what the class's createObject() throws.
    KySmartPtr<KyDAI::ApplicationInstance>
    createEntityInstance(const KyDAI::Entity* entity) override;
    KySmartPtr<KyDAI::ApplicationInstance> createEntityInstance(const char* lowerCaseName) override;
};
