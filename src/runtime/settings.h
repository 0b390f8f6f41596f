#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

/// Addresses, ids and links: `assets/settings.json`, overridden by the `settings.json` of the data folder.
/// A path names nested members, as `links.store`. What is absent, or of another type, reads as the fallback, and so
/// does a number beyond `int`.
namespace Settings {

/// Goes back to the shipped settings and lays `file` over them, if it exists. A file that cannot be read, holds no
/// JSON object or nests deeper than any settings could is left out, and so is a member that the game does not read
/// and a value that does not fit what the game reads at its place (`assets/settings_understood.json`: a kind, or the
/// texts that it knows), a null among them; each time the log and `Recovery` hear which line, key or value was not
/// understood, and the answer is false.
bool load(const std::filesystem::path& file);

/// Lays `patch` over the current settings.
void apply(const nlohmann::json& patch);

/// Null when absent.
const nlohmann::json& value(std::string_view path);

std::string text(std::string_view path, const std::string& fallback = {});
int number(std::string_view path, int fallback = 0);
bool flag(std::string_view path, bool fallback = false);

}  // namespace Settings
