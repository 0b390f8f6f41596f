#include "util/assets/file_custom.h"

#include <cerrno>

std::optional<std::fstream> Quill::FileCustom::Create(const std::filesystem::path& path, bool force) {
    if (path.empty()) return std::nullopt;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());

    auto mode = std::ios::in | std::ios::out | std::ios::binary;
    if (force || !std::filesystem::exists(path)) mode |= std::ios::trunc;
    std::fstream stream(path, mode);
    if (!stream) throw std::filesystem::filesystem_error("Cannot open", path, {errno, std::generic_category()});
    return stream;
}
