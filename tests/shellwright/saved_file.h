// The records of a saved STEP file, read without the host's reader, as another program would.

#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

class SavedFile {
public:
    // A record, a typed value or a list if it has items; otherwise a bare token.
    struct Value {
        std::string text;
        std::vector<Value> items;

        const Value& operator[](std::size_t index) const { return items.at(index); }
        double number() const { return std::stod(text); }
        bool isTrue() const { return text == ".T."; }
    };

    explicit SavedFile(const std::filesystem::path& path);

    // The record that a reference names.
    const Value& operator[](const Value& reference) const { return m_records.at(reference.text); }

    // In the order of the file.
    std::vector<const Value*> all(const std::string& entity) const;

private:
    std::map<std::string, Value> m_records;
    std::vector<const Value*> m_inOrder;
};
