#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace express {

// A fault in EXPRESS text. what() reads "line 12, column 5: expected ';', found 'END_TYPE'".
class Error : public std::runtime_error {
public:
    Error(const std::string& message, std::size_t line, std::size_t column)
        : std::runtime_error("line " + std::to_string(line) + ", column " + std::to_string(column) +
                             ": " + message),
          m_line(line), m_column(column) {}

    // Both count from 1; a column is one byte.
    std::size_t line() const noexcept { return m_line; }
    std::size_t column() const noexcept { return m_column; }

private:
    std::size_t m_line;
    std::size_t m_column;
};

} // namespace express
