// What an identifier points at. Only the data-access layer looks inside.

#pragma once

#include <cstdint>

#include "host/sdai/model/access_mode.h"

namespace KyDAI {

class ApplicationInstance;
class Model;

// What the stubs of one model have in common.
struct KY_EXPORT StubOwner {
    Model* model; // Null once it is gone.
    SdaiAccessMode mode;
    std::uint64_t serial; // Models in the order of their making.
};

} // namespace KyDAI

class KyDbStub {
public:
    std::int64_t number;
    KyDAI::ApplicationInstance* instance; // Null once erased, and before its record is read.
    KyDAI::StubOwner* owner;
};
