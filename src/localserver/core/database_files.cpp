/*
 * Asks the system whether a database's folder and file can be used, and turns the errno of a
 * refusal into a `Reason`.
 */
#include "localserver/core/database_files.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace fs = std::filesystem;

namespace Backend {

using Reason = UnusableFile::Reason;

UnusableFile::Reason UnusableFile::reasonOf(int system) {
    if (system == ENOSPC || system == EDQUOT) return Reason::DiskFull;
    if (system == EROFS) return Reason::ReadOnly;
    if (system == EACCES || system == EPERM) return Reason::NoPermission;
    return Reason::Other;
}

void requireWritable(const fs::path& folder, const fs::path& file) {
    // Adding a file to a folder takes search permission as well as write permission.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        // Kept at once, since building the message may change errno.
        const int system = errno;
        // A folder that this program may not write in is read-only to it.
        const Reason reason =
            UnusableFile::reasonOf(system) == Reason::NoPermission ? Reason::ReadOnly : UnusableFile::reasonOf(system);
        throw UnusableFile(reason, folder, folder.string() + " cannot be written: " + std::strerror(system));
    }
    std::error_code error;
    // A file not there yet passes. `symlink_status` does not follow links, so a link to nothing
    // counts as present, and `access` then fails.
    if (fs::exists(fs::symlink_status(file, error)) && ::access(file.c_str(), R_OK | W_OK) != 0) {
        const int system = errno;
        throw UnusableFile(UnusableFile::reasonOf(system), file, file.string() + ": " + std::strerror(system));
    }
}

}  // namespace Backend
