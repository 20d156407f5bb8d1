// Which parameter of which record is being read or written.

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "host/sdai/dictionary/entity.h"

namespace KyDAI {

struct RecordPosition {
    static constexpr std::int64_t kNoRecord = -1;
    static constexpr std::size_t kNoParameter = static_cast<std::size_t>(-1);

    std::int64_t number = kNoRecord;
    const Entity* entity = nullptr;
    std::size_t index = kNoParameter;

    // `comma` is false for the first parameter.
    void advance(bool comma) noexcept { index = comma ? index + 1 : 0; }

    // Null between parameters, and beyond the last.
    const Entity::Parameter* parameter() const noexcept {
        return entity && index < entity->parameters().size() ? &entity->parameters()[index]
                                                             : nullptr;
    }

    bool isDerived() const noexcept { return parameter() && parameter()->isDerived; }
    bool isBinary() const noexcept { return parameter() && parameter()->attribute->isBinary(); }

    // The start of a message: "#12 IfcWall.Name: ", or as much of it as is known.
    std::string describe() const {
        if (number == kNoRecord)
            return {};
        std::string text = '#' + std::to_string(number);
        if (entity)
            text.append(" ").append(entity->declaredName().view());
        if (parameter())
            text.append(".").append(parameter()->attribute->declaredName().view());
        return text + ": ";
    }
};

} // namespace KyDAI
