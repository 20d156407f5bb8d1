// A file that is written beside the one that it will replace, and takes its place in one step. If
// it is never committed, it is removed and the old file stays as it was.
//
// It replaces what a symbolic link points at, not the link, and takes over its permissions. What
// is not a regular file, such as a pipe, cannot be replaced and is written directly.
//
// Every operation throws KyError (FileError), with the path and the system's reason.

#pragma once

#include <filesystem>
#include <string_view>

namespace KyDAI {

class ReplacementFile {
public:
    explicit ReplacementFile(const std::filesystem::path& file);
    ~ReplacementFile();

    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    void write(std::string_view bytes);
    void commit();

private:
    void openTemporary(unsigned permissions);

    // Throws unless `succeeded`, with the reason in errno.
    void check(bool succeeded) const;

    std::filesystem::path m_given;
    std::filesystem::path m_target;
    std::filesystem::path m_temporary; // Empty if there is none to remove.
    int m_descriptor = -1;
};

} // namespace KyDAI
