// For libraries that define value types.

#pragma once

#include <memory>
#include <type_traits>

#include "host/root/immortal.h"
#include "host/root/rx_value.h"

// The value type of T. To give it conversions, derive from it.
template <class T>
class KyRxValueTypeOf : public KyRxValueType, private KyRxValueHook {
public:
    using Payload = T;

    constexpr KyRxValueTypeOf() noexcept : KyRxValueType(sizeof(T)) {}

    const KyRxValueHook* destroyHook() const noexcept final {
        return std::is_trivially_copyable_v<T> ? nullptr : static_cast<const KyRxValueHook*>(this);
    }

private:
    void construct(void* place, const void* source) const final {
        ::new (place) T(*static_cast<const T*>(source));
    }

    // Not T's own assignment: a list of lists, for one, ignores a nil source.
    void assign(void* payload, const void* source) const final {
        static_assert(std::is_nothrow_move_constructible_v<T>);
        T copy = *static_cast<const T*>(source);
        destroy(payload);
        ::new (payload) T(std::move(copy));
    }

    void destroy(void* payload) const noexcept final { std::destroy_at(static_cast<T*>(payload)); }
};

// For a conversion that succeeds: `return kyrxConverted(result, value);`.
template <class T>
bool kyrxConverted(KyRxValue& result, const T& value) {
    result = value;
    return true;
}

// Defines what KY_DECLARE_VALUE_TYPE declared. The argument is KyRxValueTypeOf<T> or a subclass.
#define KY_DEFINE_VALUE_TYPE(...)                                                                  \
    const KyRxValueType& KyRxValueType::Desc<__VA_ARGS__::Payload>::value() noexcept {             \
        static constinit const KyImmortal<__VA_ARGS__> type;                                       \
        return type.object;                                                                        \
    }
