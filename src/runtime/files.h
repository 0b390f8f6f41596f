#pragma once

#include <filesystem>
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
