// Nearly every change of a byte makes a file that is refused. So that the saver and the walkers
// get their share, three mutations in four put another value in place of a parameter instead.

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace {

constexpr std::string_view kEdgeIntegers[] = {"0",  "1",          "2",          "3",
                                              "-1", "2147483646", "-2147483648"};
constexpr std::string_view kEdgeReals[] = {"0.",     "-1.",     "1.E-11",   "5.E-324", "1.E-160",
                                           "1.E160", "1.7E308", "-1.7E308", "1.E17",   "360."};

// What stands between two of "(", "," and ")", and is no keyword. Strings may be cut up.
std::vector<std::string_view> valuesIn(std::string_view text) {
    std::vector<std::string_view> values;
    for (std::size_t start = 0, end = 0; (end = text.find_first_of("(,)", start)) != text.npos;
         start = end + 1) {
        if (end > start && text[end] != '(')
            values.push_back(text.substr(start, end - start));
    }
    return values;
}

// References, items and strings go by their first character.
char kindOf(std::string_view value) {
    if (value.find_first_of("+-0123456789") != 0)
        return value[0];
    return value.find('.') == value.npos ? 'i' : 'r';
}

std::string replacementFor(std::string_view value, std::vector<std::string_view> others,
                           std::minstd_rand& random) {
    const auto anyOf = [&](const auto& range) {
        return std::string(range[random() % std::size(range)]);
    };
    const char kind = kindOf(value);
    switch (random() % 8) {
    case 0: return "$";
    case 1: return std::string(value) + ',' + std::string(value);
    case 2:
    case 3:
    case 4:
        if (kind == 'i' || kind == 'r')
            return kind == 'i' ? anyOf(kEdgeIntegers) : anyOf(kEdgeReals);
    }
    if (kind != '$')
        std::erase_if(others, [&](std::string_view other) { return kindOf(other) != kind; });
    return anyOf(others);
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
    std::minstd_rand random(seed);
    std::string text(data, data + size);
    const std::vector<std::string_view> values = valuesIn(text);
    if (values.empty() || random() % 4 == 0)
        return LLVMFuzzerMutate(data, size, room);

    const std::string_view value = values[random() % values.size()];
    text.replace(static_cast<std::size_t>(value.data() - text.data()), value.size(),
                 replacementFor(value, values, random));
    return text.copy(reinterpret_cast<char*>(data), room);
}
