/*
 * Makes models and remembers them: createModel() appends what Model::createObject() gives to the
 * list behind models(), except a null, which it only passes on.
 */
#include "host/sdai/model/repository.h"

#include "host/root/rx_class.h"

namespace KyDAI {

KY_DEFINE_HOST_CLASS(Repository, KyRxObject, u"KyDAI::Repository", kyrxConstruct<Repository>)

RepositoryPtr Repository::createObject() {
    return kyrxCreate<Repository>();
}

ModelPtr Repository::createModel(const KyAnsiString& modelName, std::string_view schemaName) {
    ModelPtr model = Model::createObject(modelName, schemaName);
    if (model)
        m_models.push_back(model);
    return model;
}

} // namespace KyDAI
