#include "generator/files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace generator {

std::string readFile(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    if (!input)
        throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(input), {}};
}

void OutputFolder::write(const std::filesystem::path& file, std::string_view text) const {
    const std::filesystem::path path = m_root / file;
    const std::string content =
        "// Generated from the schema. Do not edit.\n" + std::string(text) + '\n';
    if (std::filesystem::exists(path) && readFile(path) == content)
        return;

    std::filesystem::create_directories(path.parent_path());
    std::ofstream output(path, std::ios::binary);
    output << content;
    output.close();
    if (!output)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace generator
