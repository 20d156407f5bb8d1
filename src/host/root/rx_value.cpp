#include "host/root/rx_value.h"

#include <cstring>
#include <memory>

KyRxValue::KyRxValue(const KyRxValueType& type, const void* payload) : m_type(&type) {
    constructPayload(payload);
}

KyRxValue& KyRxValue::operator=(const KyRxValue& other) {
    if (this == &other)
        return *this;

    if (type() == other.type()) {
        if (const KyRxValueHook* hook = m_type->destroyHook())
            hook->assign(ownPayload(), other.payload());
        else
            std::memcpy(ownPayload(), other.payload(), m_type->size());
        return *this;
    }

    // `other` may be an element of the array that this value is about to give up.
    const KyRxValue former = getIf<KyArray<KyRxValue>>() ? *this : KyRxValue();
    void* spareBlock = !isInline() && m_type->size() == other.type().size() ? m_block : nullptr;
    if (!spareBlock)
        destroyPayload();
    else if (const KyRxValueHook* hook = m_type->destroyHook())
        hook->destroy(spareBlock);

    m_type = other.m_type;
    try {
        constructPayload(other.payload(), spareBlock);
    } catch (...) {
        m_type = &KyRxValueType::Desc<void>::value();
        std::memset(m_storage, 0, kInlineSize);
        throw;
    }
    return *this;
}

bool KyRxValue::convert(const KyRxValueType& target, KyRxValue& result) const {
    return (m_type->convertTo(target, *this, result) || target.convertFrom(*this, result)) &&
           result.type() == target;
}

void* KyRxValue::allocate(std::size_t size) {
    return kyrxNew(size);
}

void KyRxValue::deallocate(void* block) noexcept {
    kyrxFree(block);
}

void KyRxValue::constructPayload(const void* source, void* spareBlock) {
    std::unique_ptr<void, KyFree> block(spareBlock);
    if (!block && !isInline())
        block.reset(allocate(m_type->size()));
    void* place = block ? block.get() : m_storage;
    if (const KyRxValueHook* hook = m_type->destroyHook())
        hook->construct(place, source);
    else
        std::memcpy(place, source, m_type->size());
    if (block)
        m_block = block.release();
}

void KyRxValue::destroyPayload() noexcept {
    if (const KyRxValueHook* hook = m_type->destroyHook())
        hook->destroy(ownPayload());
    if (!isInline())
        deallocate(m_block);
}
