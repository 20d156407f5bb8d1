// A boxed value: a type, and a payload of that type that the box owns. A payload of up to 24 bytes
// lies in the box itself; a larger one on the heap.
//
//     KyRxValue boxed = 2.5;
//     double length;
//     if (boxed >> length) ...
//
// A value is as safe among threads as its payload. It must not outlive its type.

#pragma once

#include <concepts>
#include <cstddef>

#include "host/root/ky_array.h"
#include "host/root/ky_string.h"
#include "host/root/value_type.h"

KY_DECLARE_VALUE_TYPE(void);
KY_DECLARE_VALUE_TYPE(bool);
KY_DECLARE_VALUE_TYPE(int);
KY_DECLARE_VALUE_TYPE(unsigned);
KY_DECLARE_VALUE_TYPE(double);
KY_DECLARE_VALUE_TYPE(const char*); // The three kinds of text convert into the two string classes.
KY_DECLARE_VALUE_TYPE(KyAnsiString);
KY_DECLARE_VALUE_TYPE(KyString);
KY_DECLARE_VALUE_TYPE(KyArray<int>);
KY_DECLARE_VALUE_TYPE(KyArray<double>);
KY_DECLARE_VALUE_TYPE(KyArray<KyAnsiString>);
KY_DECLARE_VALUE_TYPE(KyArray<KyRxValue>);
KY_DECLARE_VALUE_TYPE(KyArray<KyArray<int>>);
KY_DECLARE_VALUE_TYPE(KyArray<KyArray<double>>);

class KY_EXPORT KyRxValue {
public:
    static constexpr std::size_t kInlineSize = 24;

    // The void value.
    KyRxValue() noexcept : m_type(&KyRxValueType::Desc<void>::value()) {}

    template <KyBoxable T>
    KyRxValue(const T& payload) : m_type(&KyRxValueType::Desc<T>::value()) {
        if constexpr (sizeof(T) <= kInlineSize)
            ::new (static_cast<void*>(m_storage)) T(payload);
        else
            constructPayload(&payload);
    }

    // Boxes the pointer, not the characters.
    KyRxValue(const char* text) : KyRxValue(KyRxValueType::Desc<const char*>::value(), &text) {}

    // A copy of `payload`, which must be what `type` holds.
    KyRxValue(const KyRxValueType& type, const void* payload);

    KyRxValue(const KyRxValue& other) : KyRxValue(other.type(), other.payload()) {}

    // If building a payload of another type throws, the value is left void.
    KyRxValue& operator=(const KyRxValue& other);

    ~KyRxValue() { destroyPayload(); }

    const KyRxValueType& type() const noexcept { return *m_type; }
    bool isVoid() const noexcept { return type() == KyRxValueType::Desc<void>::value(); }

    const void* payload() const noexcept { return isInline() ? m_storage : m_block; }

    // The payload if it is exactly a T, or else null.
    template <KyBoxable T>
    const T* getIf() const noexcept {
        return type() == KyRxValueType::Desc<T>::value() ? static_cast<const T*>(payload())
                                                         : nullptr;
    }

    // Asks this value's type for a conversion and, if it has none, `target`. True if `result` is
    // then of the target type.
    bool convert(const KyRxValueType& target, KyRxValue& result) const;

private:
    static void* allocate(std::size_t size);
    static void deallocate(void* block) noexcept;

    bool isInline() const noexcept { return m_type->size() <= kInlineSize; }
    void* ownPayload() noexcept { return isInline() ? m_storage : m_block; }

    // Builds a payload of the current type where there is none. Takes over `spareBlock`, which is
    // null or a heap block of that payload's size.
    void constructPayload(const void* source, void* spareBlock = nullptr);
    void destroyPayload() noexcept;

    const KyRxValueType* m_type;
    union {
        alignas(void*) std::byte m_storage[kInlineSize] = {};
        void* m_block;
    };
};

// Stores the value in `target`, converted if need be. If it cannot be had as a T, answers false
// and leaves `target` as it was.
template <KyBoxable T>
bool operator>>(const KyRxValue& value, T& target) {
    if (const T* exact = value.getIf<T>()) {
        target = *exact;
        return true;
    }
    KyRxValue converted;
    if (!value.convert(KyRxValueType::Desc<T>::value(), converted))
        return false;
    target = *converted.getIf<T>();
    return true;
}
