// Where the instances of an entity keep their inverse attributes.

#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "host/alloc/alloc.h"
#include "host/root/ansi_string.h"

namespace KyDAI {

// The place of an inverse attribute among all those of an entity: inherited ones first, each
// entity's in the order of the text. So it is the same in every subtype, and generated code can
// name it without a lookup.
enum class InverseSlot : std::uint32_t {};

struct AttributeKey {
    KyAnsiString name; // In lower case.
    InverseSlot slot;
    bool isAggregate;
};

class AttributeKeyCollection {
public:
    std::size_t size() const noexcept { return m_keys.size(); }

    // Both answer null if there is no such attribute.
    const AttributeKey* getBySlot(InverseSlot slot) const noexcept {
        const auto index = static_cast<std::size_t>(slot);
        return index < size() ? &m_keys[index] : nullptr;
    }
    const AttributeKey* getByNameInverse(const char* lowerCaseName) const noexcept {
        const auto key = std::ranges::find_if(
            m_keys, [&](const AttributeKey& candidate) { return candidate.name == lowerCaseName; });
        return key == m_keys.end() ? nullptr : &*key;
    }

private:
    friend class SchemaBuilder;

    KyVector<AttributeKey> m_keys;
};

} // namespace KyDAI
