// Makes the instances of a schema's entities. The schema's module supplies it.

#pragma once

#include "host/root/rx_object.h"

namespace KyDAI {

class ApplicationInstance;
class Entity;

class KY_EXPORT InstanceFactory : public KyRxObject {
public:
    KY_RX_CLASS(InstanceFactory);

    // A new instance that belongs to no model, or null if the factory has no class for it.
    virtual KySmartPtr<ApplicationInstance> createEntityInstance(const Entity* entity) = 0;
    virtual KySmartPtr<ApplicationInstance> createEntityInstance(const char* lowerCaseName) = 0;
};

} // namespace KyDAI
