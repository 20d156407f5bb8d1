// The types of boxed values. There is one object for each type, in the library that owns the type,
// and types are compared by address. They never change, so any thread may use them.

#pragma once

#include <cstdint>

#include "host/alloc/export.h"

class KyRxValue;

// Copies and ends payloads that are more than their bytes.
class KY_EXPORT KyRxValueHook {
public:
    virtual void construct(void* place, const void* source) const = 0;
    virtual void assign(void* payload, const void* source) const = 0;
    virtual void destroy(void* payload) const noexcept = 0;

    virtual ~KyRxValueHook() = default;
};

class KY_EXPORT KyRxValueType {
public:
    // Desc<T>::value() is the type of T. Only types that can be boxed have one.
    template <class T>
    struct Desc;

    KyRxValueType(const KyRxValueType&) = delete;
    KyRxValueType& operator=(const KyRxValueType&) = delete;
    virtual ~KyRxValueType() = default;

    // Of the payload, in bytes.
    std::uint32_t size() const noexcept { return m_size; }

    virtual bool canMakeDefaultValue() const;

    // Null if payloads are copied byte for byte and need no destruction.
    virtual const KyRxValueHook* destroyHook() const noexcept;

    // The void value unless canMakeDefaultValue().
    virtual KyRxValue makeDefaultValue() const;

    // A conversion is asked of the source's type, and failing that of the target's. Each answers
    // whether it has put a value into `result`.
    virtual bool convertTo(const KyRxValueType& target, const KyRxValue& source,
                           KyRxValue& result) const;
    virtual bool convertFrom(const KyRxValue& source, KyRxValue& result) const;

    bool operator==(const KyRxValueType& other) const noexcept { return this == &other; }

protected:
    constexpr explicit KyRxValueType(std::uint32_t size) noexcept : m_size(size) {}

private:
    std::uint32_t m_size;
};

template <class T>
concept KyBoxable = requires {
    KyRxValueType::Desc<T>::value();
};

// Makes a type boxable. It stands outside any namespace, before the type is first boxed; the
// library that owns the type defines it with KY_DEFINE_VALUE_TYPE.
#define KY_DECLARE_VALUE_TYPE(...)                                                                 \
    template <>                                                                                    \
    struct KY_EXPORT KyRxValueType::Desc<__VA_ARGS__> {                                            \
        static const KyRxValueType& value() noexcept;                                              \
    }
