// Identifies an instance in a model: how instances refer to each other. It is one pointer wide and
// owns nothing.
//
// An identifier may be used for as long as its model lives, or any instance that has been in it,
// and also after its own instance is erased. Identifiers order by instance number, null first.

#pragma once

#include <compare>
#include <cstdint>

#include "host/root/ky_array.h"
#include "host/root/smart_ptr.h"
#include "host/root/value_type.h"
#include "host/sdai/model/stub.h"

namespace KyDAI {

// What an instance may be used for is up to its model's access mode, so there is just the one.
enum class OpenMode : std::int32_t { ForRead = 0 };

} // namespace KyDAI

class KY_EXPORT KyDAIObjectId {
public:
    static const KyDAIObjectId kNull;

    constexpr KyDAIObjectId() noexcept = default;
    constexpr explicit KyDAIObjectId(KyDbStub* stub) noexcept : m_stub(stub) {}

    bool isNull() const noexcept { return !m_stub; }
    bool isErased() const noexcept { return m_stub && !m_stub->instance; }

    // Neither null nor erased.
    bool isValid() const noexcept { return instance() != nullptr; }

    // The 12 of #12; 0 for the null identifier.
    std::int64_t number() const noexcept { return m_stub ? m_stub->number : 0; }

    // Null unless the identifier is valid. The first adds no reference.
    KyDAI::ApplicationInstance* instance() const noexcept {
        return m_stub ? m_stub->instance : nullptr;
    }
    KyDAI::Model* model() const noexcept { return isValid() ? m_stub->owner->model : nullptr; }

    // Null unless the identifier is valid: an erased instance cannot be opened again.
    KySmartPtr<KyDAI::ApplicationInstance> openObject(KyDAI::OpenMode = KyDAI::OpenMode::ForRead,
                                                      bool openErased = false) const;

    bool operator==(const KyDAIObjectId&) const = default;
    std::strong_ordering operator<=>(const KyDAIObjectId& other) const noexcept {
        if (!m_stub || !other.m_stub)
            return !isNull() <=> !other.isNull();
        if (m_stub->number != other.m_stub->number)
            return m_stub->number <=> other.m_stub->number;
        return m_stub->owner->serial <=> other.m_stub->owner->serial;
    }

private:
    KyDbStub* m_stub = nullptr;
};

KY_DECLARE_VALUE_TYPE(KyDAIObjectId);
KY_DECLARE_VALUE_TYPE(KyArray<KyDAIObjectId>);
KY_DECLARE_VALUE_TYPE(KyArray<KyArray<KyDAIObjectId>>);
