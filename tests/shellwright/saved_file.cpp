/*
 * Parses a STEP file into trees of values, one record from each line that begins with #, and skips
 * the other lines. A record is keyed by its text before the equals sign, such as #28, so that a
 * reference finds it directly.
 */
#include "shellwright/saved_file.h"

#include <cstring>
#include <fstream>

namespace {

SavedFile::Value readValue(std::istream& in) {
    SavedFile::Value value;
    bool inString = false;
    char next = 0;
    while (in.get(next) && (inString || !std::strchr("(),;", next))) {
        // A doubled quote inside a string flips this twice, so the string goes on.
        inString ^= next == '\'';
        value.text += next;
    }
    if (next != '(') {
        // The delimiter stays for the caller, which tells a comma from a closing parenthesis.
        in.unget();
        return value;
    }
    do
        value.items.push_back(readValue(in));
    while (in.get() == ',');
    return value;
}

} // namespace

SavedFile::SavedFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string text;
    while (in >> std::ws && in.peek() != EOF) {
        if (in.peek() == '#' && std::getline(in, text, '='))
            m_inOrder.push_back(&(m_records[text] = readValue(in >> std::ws)));
        std::getline(in, text);
    }
}

std::vector<const SavedFile::Value*> SavedFile::all(const std::string& entity) const {
    std::vector<const Value*> found = m_inOrder;
    std::erase_if(found, [&](const Value* record) { return record->text != entity; });
    return found;
}
