// What the generator reads and writes. Failures throw std::runtime_error.

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace generator {

std::string readFile(const std::filesystem::path& file);

class OutputFolder {
public:
    explicit OutputFolder(std::filesystem::path root) : m_root(std::move(root)) {}

    // Leaves the file alone if it would not change, so that nothing is compiled again for it.
    void write(const std::filesystem::path& file, std::string_view text) const;

private:
    std::filesystem::path m_root;
};

} // namespace generator
