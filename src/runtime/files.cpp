#include "runtime/files.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace Files {
namespace {

fs::path currentDataFolder = ".";

bool writeThrough(const fs::path& file, const char* mode, std::string_view contents) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    std::FILE* stream = std::fopen(file.c_str(), mode);
    if (!stream) return false;
    const bool written = contents.empty() || std::fwrite(contents.data(), contents.size(), 1, stream) == 1;
    const bool flushed = std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
    return std::fclose(stream) == 0 && written && flushed;
}

}  // namespace

const fs::path& shareFolder() {
    static const fs::path folder = fs::canonical("/proc/self/exe").parent_path().parent_path() / "share/marrowgate";
    return folder;
}

fs::path asset(std::string_view name) {
    return shareFolder() / "assets" / name;
}

const fs::path& dataFolder() {
    return currentDataFolder;
}

void setDataFolder(fs::path folder) {
    currentDataFolder = std::move(folder);
}

std::optional<std::string> read(const fs::path& file) {
    std::error_code ignored;
    if (!fs::is_regular_file(file, ignored)) return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream contents;
    contents << stream.rdbuf();
    return std::move(contents).str();
}

bool write(const fs::path& file, std::string_view contents) {
    const fs::path draft = file.string() + ".new";
    if (!writeThrough(draft, "wb", contents)) return false;
    std::error_code error;
    fs::rename(draft, file, error);
    return !error;
}

std::optional<fs::path> setAside(const fs::path& unreadable) {
    std::error_code error;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(fs::symlink_status(aside, error)); ++number) {
        aside = unreadable.string() + ".unreadable-" + std::to_string(number);
    }
    fs::rename(unreadable, aside, error);
    if (error) return std::nullopt;
    return aside;
}

bool append(const fs::path& file, std::string_view contents) {
    return writeThrough(file, "ab", contents);
}

}  // namespace Files
