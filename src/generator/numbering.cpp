/*
 * Numbers names in an order that ignores case, counting upwards and leaving out reserved values.
 * valuesIn expands the text of the skip list into a set, and numberNames consults that set before
 * it gives out each number.
 */
#include "generator/numbering.h"

#include <algorithm>
#include <sstream>

#include "generator/spelling.h"

namespace generator {
namespace {

std::set<int> valuesIn(const std::string& ranges) {
    std::set<int> values;
    std::istringstream lines(ranges);
    for (std::string line; std::getline(lines, line);) {
        // Without a '#', find answers npos and substr keeps the whole line.
        std::istringstream words(line.substr(0, line.find('#')));
        for (std::string range; words >> range;) {
            // For "34-35" this reads 35, and the std::stoi below stops at the '-' and reads 34.
            // For "11", npos + 1 wraps to 0, so both read 11.
            const int last = std::stoi(range.substr(range.find('-') + 1));
            for (int value = std::stoi(range); value <= last; ++value)
                values.insert(value);
        }
    }
    return values;
}

} // namespace

std::vector<NumberedName> numberNames(const std::set<std::string>& names, int first,
                                      const std::string& skipped) {
    // Stable, so that two spellings of one name stay in byte order.
    std::vector<std::string> ordered(names.begin(), names.end());
    std::ranges::stable_sort(ordered, {}, lowerCase);

    const std::set<int> taken = valuesIn(skipped);
    std::vector<NumberedName> numbered;
    int next = first;
    for (const std::string& name : ordered) {
        // With `first` 1 and 2 skipped, three names get 1, 3 and 4.
        while (taken.contains(next))
            ++next;
        numbered.push_back({{{"Name", name}, {"number", std::to_string(next++)}}});
    }
    return numbered;
}

} // namespace generator
