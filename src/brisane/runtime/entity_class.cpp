#include "brisane/runtime/entity_class.h"

#include "host/sdai/model/model.h"

namespace KyBrisane {

using namespace KyDAI;

ApplicationInstancePtr createInstance(const KyRxClass* entityClass) {
    return ApplicationInstancePtr::adopt(
        static_cast<ApplicationInstance*>(kyrxCreateAs(entityClass).detach()));
}

ApplicationInstancePtr createInstanceIn(Model* model, const KyRxClass* entityClass,
                                        const Entity* entity) {
    if (!entityClass)
        kyThrowError(KyResult::ClassNotRegistered);
    if (!model || !entity || entity->schema() != model->underlyingSchema().get())
        return nullptr;

    ApplicationInstancePtr instance = createInstance(entityClass);
    if (instance)
        model->appendEntityInstance(instance);
    return instance;
}

} // namespace KyBrisane
