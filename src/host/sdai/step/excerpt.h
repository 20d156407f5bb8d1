// Text from a file, as a message may quote it.

#pragma once

#include <string>
#include <string_view>

namespace KyDAI {

inline std::string excerpt(std::string_view text) {
    constexpr std::size_t kLongest = 80;
    return text.size() <= kLongest ? std::string(text)
                                   : std::string(text.substr(0, kLongest)) + "...";
}

} // namespace KyDAI
