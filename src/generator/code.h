// Generated text, put together from templates that look like it:
//
//     out.emit(R"cpp(
//         int $Class$::get$Name$() const {
//             return $member$;
//         }
//     )cpp", attribute);
//
// A template loses its common indentation. A value of several lines takes the indentation of its
// hole, and a line that holds nothing but an empty hole is dropped.

#pragma once

#include <functional>

#include <map>
#include <string>
#include <string_view>
#include <type_traits>

namespace generator {

// The values of a template's holes, by name.
using Holes = std::map<std::string, std::string, std::less<>>;

// Anything that brings its own.
struct HasHoles {
    Holes holes;
};

// Holes are looked up in `more`, then in `subject`. Throws std::logic_error for one that neither
// has.
std::string fill(std::string_view pattern, const HasHoles& subject = {}, const Holes& more = {});

// The lines that `render`, a function or a template, gives for each of `subjects`.
template <class Range, class Render>
std::string each(const Range& subjects, const Render& render) {
    std::string lines;
    for (const auto& subject : subjects) {
        std::string text;
        if constexpr (std::is_invocable_v<Render, decltype(subject)>)
            text = render(subject);
        else if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(subject)>>)
            text = fill(render, *subject);
        else
            text = fill(render, subject);
        lines += lines.empty() || text.empty() ? text : '\n' + text;
    }
    return lines;
}

// Paragraphs, with an empty line between them.
class Code {
public:
    void emit(std::string_view pattern, const HasHoles& subject = {}, const Holes& more = {});

    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

} // namespace generator
