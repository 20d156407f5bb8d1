// What a library above this one keeps with a model. The model holds a reference to its companion;
// the companion holds none in return, and shares the model's thread.

#pragma once

#include "host/root/rx_object.h"

namespace KyDAI {

class Model;

class KY_EXPORT ModelCompanion : public KyRxObject {
protected:
    // Null until a model has taken this as its companion, and once it is gone or has another.
    Model* model() const noexcept { return m_model; }

private:
    friend class Model;

    Model* m_model = nullptr;
};

} // namespace KyDAI
