// Files repeat their names and labels endlessly. This remembers some that have been read, so that
// the next of the same can share its characters.

#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "host/alloc/alloc.h"
#include "host/root/ansi_string.h"

namespace KyDAI {

class RecentStrings {
public:
    const KyAnsiString& get(std::string_view text) {
        m_strings.resize(kCount);
        KyAnsiString& recent = m_strings[std::hash<std::string_view>()(text) % kCount];
        if (recent.view() != text)
            recent = KyAnsiString(text);
        return recent;
    }

private:
    static constexpr std::size_t kCount = 2048;

    KyVector<KyAnsiString> m_strings;
};

} // namespace KyDAI
