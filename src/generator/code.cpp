#include "generator/code.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace generator {
namespace {

constexpr auto kNowhere = std::string_view::npos;

std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t end; (end = text.find('\n')) != kNowhere; text.remove_prefix(end + 1))
        lines.push_back(text.substr(0, end));
    lines.push_back(text);
    return lines;
}

std::size_t indentationOf(std::string_view line) {
    return line.find_first_not_of(' ');
}

bool isBlank(std::string_view line) {
    return indentationOf(line) == kNowhere;
}

const std::string& valueOf(std::string_view name, const Holes& first, const Holes& second) {
    for (const Holes* holes : {&first, &second}) {
        if (const auto hole = holes->find(name); hole != holes->end())
            return hole->second;
    }
    throw std::logic_error("a template has the unknown hole $" + std::string(name) + '$');
}

std::string fillLine(std::string_view line, const Holes& first, const Holes& second) {
    const std::string indentation(isBlank(line) ? 0 : indentationOf(line), ' ');
    std::string filled;
    for (std::size_t open; (open = line.find('$')) != kNowhere;) {
        const std::size_t close = line.find('$', open + 1);
        if (close == kNowhere)
            throw std::logic_error("a template has an open hole: " + std::string(line));
        filled += line.substr(0, open);

        bool isFirst = true;
        for (const std::string_view part :
             linesOf(valueOf(line.substr(open + 1, close - open - 1), first, second))) {
            if (!std::exchange(isFirst, false))
                filled += part.empty() ? "\n" : '\n' + indentation;
            filled += part;
        }
        line.remove_prefix(close + 1);
    }
    return filled += line;
}

} // namespace

std::string fill(std::string_view pattern, const HasHoles& subject, const Holes& more) {
    const std::vector<std::string_view> lines = linesOf(pattern);
    const std::size_t common = indentationOf(std::ranges::min(lines, {}, indentationOf));

    // Empty lines count once, and only between others.
    std::string text;
    bool followsEmptyLine = false;
    for (const std::string_view line : lines) {
        if (isBlank(line)) {
            followsEmptyLine = true;
        } else if (const std::string filled = fillLine(line.substr(common), more, subject.holes);
                   !isBlank(filled)) {
            if (!text.empty())
                text += followsEmptyLine && !filled.starts_with("};") ? "\n\n" : "\n";
            text += filled;
            followsEmptyLine = false;
        }
    }
    return text;
}

void Code::emit(std::string_view pattern, const HasHoles& subject, const Holes& more) {
    const std::string paragraph = fill(pattern, subject, more);
    m_text += m_text.empty() || paragraph.empty() ? paragraph : "\n\n" + paragraph;
}

} // namespace generator
