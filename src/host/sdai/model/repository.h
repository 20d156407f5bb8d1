// Models that belong together. It holds a reference to each, and is used by one thread at a time.

#pragma once

#include <span>
#include <string_view>

#include "host/sdai/model/model.h"

namespace KyDAI {

class KY_EXPORT Repository : public KyRxObject {
public:
    KY_RX_CLASS(Repository);

    static KySmartPtr<Repository> createObject();

    // A new, empty model, open read-write; null if the host has no such schema.
    ModelPtr createModel(const KyAnsiString& modelName, std::string_view schemaName);

    // In the order of their making.
    std::span<const ModelPtr> models() const noexcept { return m_models; }

private:
    KyVector<ModelPtr> m_models;
};

using RepositoryPtr = KySmartPtr<Repository>;

} // namespace KyDAI
