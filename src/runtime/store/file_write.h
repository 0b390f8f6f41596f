#pragma once

#include <filesystem>
#include <string>
#include <system_error>

/// The store's file on the disk and its backup beside it, `FILE.backup`, the file as it was before the last write: a
/// kill or a damaged write at any moment leaves one of them whole.
struct StoreFile {
    std::filesystem::path path;
    /// What `path` holds, as last read or written.
    std::string written;
    /// The backup copy must not keep what the file holds, as after `Preferences::removeAll`.
    bool backupOutdated = false;

    std::filesystem::path backup() const { return path.string() + ".backup"; }
};

/// How a write of the file ended. `inPlace` once the new text has taken the old one's place, even when the system
/// then would not say that the new name is on the disk to stay.
struct Written {
    std::error_code error;
    bool inPlace = false;
};

/// Writes `text` as the file: it goes beside it and replaces it only once it reads back whole, and the file that it
/// replaces becomes the backup first, or, when that is outdated or there is none yet, `text` does.
Written write(StoreFile& store, const std::string& text);

/// Gives the backup the contents of the file as it stands, written as a file of its own and read back. The rename is
/// lasting once the folder is next synced.
std::error_code copyToBackup(const StoreFile& store);

/// Whether `draft` holds `text`, as the system reads it back.
std::error_code readBack(const std::filesystem::path& draft, const std::string& text);
