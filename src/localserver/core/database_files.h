#pragma once

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>

/// A database's files, and what can be wrong with them.
namespace Backend {

/// What SQLite keeps beside a database, after its name: the log of recent commits, its index, and the journal of a
/// database that is not in WAL mode.
inline constexpr std::array<const char*, 3> CompanionSuffixes{"-wal", "-shm", "-journal"};

/// The file is no database, is damaged, or is a folder or such in the place of a file.
class DamagedFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The database may be whole, but cannot be used now. Nothing in the data was found wrong, so it stays as it is.
class UnusableFile : public std::runtime_error {
public:
    enum class Reason {
        /// Another program held it for longer than the server waits.
        InUse,
        DiskFull,
        /// The folder, or the disk it is on, cannot be written.
        ReadOnly,
        /// The system refuses this program the reading or writing of the file.
        NoPermission,
        /// A file that SQLite keeps beside the database is a folder, a link to nothing or such: no data of the
        /// database can be in it, yet SQLite cannot open the database while it is there.
        InTheWay,
        /// The system failed in another way.
        Other,
    };

    UnusableFile(Reason reason, std::filesystem::path file, const std::string& what)
        : std::runtime_error(what), reason(reason), file(std::move(file)) {}

    /// What the errno of a failed call of the system means.
    static Reason reasonOf(int system);

    Reason reason;
    /// The file or folder at fault.
    std::filesystem::path file;
};

/// Throws UnusableFile when `folder` cannot take new files, or when `file` stands there and the system does not let
/// this program read and write it: the system knows why, where SQLite would say only that it cannot open a file.
void requireWritable(const std::filesystem::path& folder, const std::filesystem::path& file);

}  // namespace Backend
