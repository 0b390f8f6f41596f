#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Files {

/// The folder that holds the shipped `assets/` and `ui/`.
const std::filesystem::path& shareFolder();

/// The path of a shipped file, given relative to `assets/`.
std::filesystem::path asset(std::string_view name);

/// The folder of the player's saved data; the working folder until one is set.
const std::filesystem::path& dataFolder();
void setDataFolder(std::filesystem::path folder);

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> read(const std::filesystem::path& file);
/// The same, and when it cannot be read, why, as the system said.
std::optional<std::string> read(const std::filesystem::path& file, std::error_code& error);

/// How a replacement ended. `inPlace` once the draft has taken the file's place, even when the folder's sync then
/// failed; `error` is the first failure.
struct Replaced {
    std::error_code error;
    bool inPlace = false;
};

/// The steps of a replacement, each but `fill` optional.
struct Replacement {
    /// Fills the draft, `FILE.new` beside the file.
    std::function<std::error_code(const std::filesystem::path& draft)> fill;
    /// Done once the draft is filled and before it takes the file's place.
    std::function<std::error_code()> beforeRename = {};
    /// Done once the draft has taken the file's place, before the folder is synced; it cannot fail the replacement.
    std::function<void()> afterRename = {};
    /// False for a rename that a later sync of the same folder makes lasting.
    bool syncFolder = true;
};

/// Replaces `file` by a draft beside it in one rename, so that a kill leaves either the old or the new contents, and a
/// power cut once the folder is synced leaves the new ones. An error before the rename removes the draft and leaves
/// the file as it was.
Replaced replace(const std::filesystem::path& file, const Replacement& steps);

/// Replaces the file in one step, so that a kill leaves either the old or the new contents, and a power cut after it
/// leaves the new ones. Makes missing folders.
[[nodiscard]] bool write(const std::filesystem::path& file, std::string_view contents);

/// Writes the file in place, making or emptying it first, and waits until its contents are on the disk. Makes
/// missing folders. Gives why it failed, as the system said it; nothing when it succeeded.
[[nodiscard]] std::error_code writeThrough(const std::filesystem::path& file, std::string_view contents);

/// Waits until the names in `folder`, as renames left them, are on the disk.
[[nodiscard]] std::error_code syncFolder(const std::filesystem::path& folder);

/// Renames a file or folder that cannot be read to `NAME.unreadable-N`, the first N that is free, and gives the new
/// path; nothing when it cannot be moved.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& unreadable);

/// Gives a file that cannot be read a second name, `NAME.unreadable-N`, so that it outlasts whatever replaces it,
/// while it stays where it is: a hard link, or a copy where there can be none. A file that already has such a name
/// keeps it, so that a repair that is cut short and made again keeps one copy. What is not a file, such as a folder,
/// holds nothing to read and is moved. Gives the new path; nothing when it fails.
std::optional<std::filesystem::path> keepAside(const std::filesystem::path& unreadable);
/// The second name that `keepAside` gives the file while nothing else changes in its folder.
std::filesystem::path keptAsideAs(const std::filesystem::path& unreadable);

/// Adds to the end of the file. Makes the file and missing folders.
[[nodiscard]] bool append(const std::filesystem::path& file, std::string_view contents);

}  // namespace Files
