#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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

/// Replaces the file in one step, so that a kill leaves either the old or the new contents. Makes missing folders.
[[nodiscard]] bool write(const std::filesystem::path& file, std::string_view contents);

/// Renames a file or folder that cannot be read to `NAME.unreadable-N`, the first N that is free, and gives the new
/// path; nothing when it cannot be moved.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& unreadable);

/// Adds to the end of the file. Makes the file and missing folders.
[[nodiscard]] bool append(const std::filesystem::path& file, std::string_view contents);

}  // namespace Files
