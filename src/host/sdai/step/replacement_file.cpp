/*
 * Puts new contents in a temporary file in the target's own directory, then renames it over the
 * target. The constructor decides the way: an existing file that is not regular is opened itself
 * and leaves m_temporary empty, which commit and the destructor test later. The order of calls is
 * construct, write as often as needed, commit once; the destructor closes and removes what commit
 * did not reach.
 */
#include "host/sdai/step/replacement_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>
#include <utility>

#include "host/root/errors.h"

namespace KyDAI {

ReplacementFile::ReplacementFile(const std::filesystem::path& file)
    : m_given(file), m_target(file) {
    struct stat old {};
    const bool exists = stat(file.c_str(), &old) == 0;
    check(exists || errno == ENOENT);

    if (exists && !S_ISREG(old.st_mode)) {
        m_descriptor = open(file.c_str(), O_WRONLY | O_CLOEXEC);
        check(m_descriptor >= 0);
        return;
    }

    // Renaming would go over a write-protected file.
    check(!exists || access(file.c_str(), W_OK) == 0);
    // Follows a chain of links one step at a time. A relative link counts from its own directory,
    // while an absolute one replaces the whole path, as operator/ does. The temporary file then
    // lies beside the real file, because rename cannot cross file systems. A loop of links has
    // already failed in stat.
    for (std::error_code ignored; std::filesystem::is_symlink(m_target, ignored);)
        m_target = m_target.parent_path() / std::filesystem::read_symlink(m_target);

    // Until the old permissions are set, only the owner may open the copy, so private contents are
    // not exposed meanwhile.
    openTemporary(exists ? S_IRUSR | S_IWUSR : DEFFILEMODE);
    if (exists) {
        // Neither is possible everywhere, and the contents matter more.
        [[maybe_unused]] const int owned = fchown(m_descriptor, old.st_uid, old.st_gid);
        fchmod(m_descriptor, old.st_mode & ACCESSPERMS);
    }
}

ReplacementFile::~ReplacementFile() {
    if (m_descriptor >= 0)
        close(m_descriptor);
    if (!m_temporary.empty())
        unlink(m_temporary.c_str());
}

void ReplacementFile::openTemporary(unsigned permissions) {
    std::random_device chance;
    do {
        m_temporary = m_target.parent_path() / (".saving-" + std::to_string(chance()));
        // O_EXCL fails on a name that is taken, and the loop then draws another.
        m_descriptor =
            open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
    } while (m_descriptor < 0 && errno == EEXIST);
    check(m_descriptor >= 0);
}

void ReplacementFile::write(std::string_view bytes) {
    while (!bytes.empty()) {
        // The system may take fewer bytes than offered, so the rest goes round again; after EINTR
        // nothing has been taken.
        const ssize_t written = ::write(m_descriptor, bytes.data(), bytes.size());
        check(written >= 0 || errno == EINTR);
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void ReplacementFile::commit() {
    const bool replaces = !m_temporary.empty();
    // The data must be on disk before the rename, or a crash could leave the new name on
    // incomplete contents. A pipe cannot be synced, so direct writing skips this.
    check(!replaces || fsync(m_descriptor) == 0);
    // The member becomes -1 before the check can throw, so the destructor does not close the
    // descriptor twice.
    check(close(std::exchange(m_descriptor, -1)) == 0);
    check(!replaces || rename(m_temporary.c_str(), m_target.c_str()) == 0);
    // Reached only after success; if a check above throws, the name is still set and the
    // destructor removes the file.
    m_temporary.clear();
}

void ReplacementFile::check(bool succeeded) const {
    if (!succeeded) {
        const std::string reason = std::generic_category().message(errno);
        throw KyError(KyResult::FileError, m_given.string() + ": " + reason);
    }
}

} // namespace KyDAI
