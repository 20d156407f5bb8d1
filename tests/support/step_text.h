// STEP files as strings, and strings as files. Loading and saving need a running host.

#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "host/sdai/step/loader.h"
#include "host/sdai/step/saver.h"

namespace step_text {

// The records start on line 6.
inline constexpr std::string_view kOpening =
    "ISO-10303-21;\nHEADER;\nFILE_SCHEMA(('IFC4'));\nENDSEC;\nDATA;\n";
inline constexpr std::string_view kClosing = "\nENDSEC;\nEND-ISO-10303-21;\n";

inline std::string fileWith(std::string_view records) {
    return std::string(kOpening).append(records).append(kClosing);
}

// Messages call the file "test.ifc".
inline KyDAI::ModelPtr load(const std::string& file, std::vector<std::string>* warnings = nullptr) {
    std::istringstream input(file);
    return KyDAI::loadModel(input, "test.ifc", SdaiAccessMode::ReadWrite, warnings);
}

inline std::string save(const KyDAI::Model& model) {
    std::ostringstream output;
    KyDAI::saveModel(model, output);
    return std::move(output).str();
}

// The records of the saved file, with a line end between each two.
inline std::string savedRecords(const KyDAI::Model& model) {
    constexpr std::string_view kData = "\nDATA;\n";
    std::string file = save(model);
    file.resize(file.size() - kClosing.size() + 1);
    file.erase(0, file.find(kData) + kData.size());
    return file.substr(0, file.size() - 1);
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(contents).str();
}

inline void writeFile(const std::filesystem::path& path, std::string_view contents) {
    std::ofstream(path, std::ios::binary) << contents;
}

// A folder of that name, with nothing in it.
inline std::filesystem::path emptyFolder(const std::filesystem::path& name) {
    std::filesystem::remove_all(name);
    std::filesystem::create_directory(name);
    return name;
}

inline std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    return names;
}

} // namespace step_text
