#pragma once

#include <filesystem>
#include <fstream>
#include <optional>

namespace Quill::FileCustom {

/// Opens the file for reading and writing, making it and its folders as needed. `force` empties one that exists.
/// Nothing for an empty path; throws `std::filesystem::filesystem_error` when the file cannot be opened.
std::optional<std::fstream> Create(const std::filesystem::path& path, bool force = true);

}  // namespace Quill::FileCustom
