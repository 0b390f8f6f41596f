/*
 * Reads and writes whole text files below a base folder that is looked up once and then kept in
 * `_basePath`. Both text operations first build the full path, and so may call the phone. Writing
 * lets `CreateFile` make the folders and an empty file, then hands the contents to `Files::write`;
 * reading goes to `Files::read` once the file is known to exist.
 */
#include "platform/file_extensions.h"

#include <cerrno>
#include <filesystem>

#include "platform/packages/phone_class.h"
#include "runtime/application.h"
#include "runtime/files.h"
#include "runtime/log.h"

namespace fs = std::filesystem;

namespace QB {
namespace {

constexpr PhoneClass environment("android.os.Environment");
constexpr const char* companyName = "Quillbrook";
constexpr const char* suffix = ".txt";

std::nullopt_t fail(const std::string& title, const std::string& path, const std::error_code& error) {
    Debug::Log(title + "\nPath : " + path + "\nException : " + error.message() +
               "\nストレージの権限が許可されていないか、\nビルド設定で外部ストレージへの書き込みが許可されていない可能"
               "性があります。");
    return std::nullopt;
}

// With "notes" the result ends in "/notes.txt"; "notes.txt" stays as it is, and so does
// "notes.txt.bak", since the suffix counts wherever it stands in the full path.
std::string fullPathOf(const std::string& path) {
    const std::string full = FileExtensions::BasePath() + "/" + path;
    return full.find(suffix) == std::string::npos ? full + suffix : full;
}

}  // namespace

// An answer that is empty or not a text selects the app's data folder. If `require` throws,
// `_basePath` is still empty, so the next call asks again.
const std::string& FileExtensions::BasePath() {
    if (_basePath.empty()) {
        const AndroidBridge::Value answer = environment.require("getExternalStorageDirectory");
        const std::string storage = answer.is_string() ? answer.get<std::string>() : "";
        _basePath = storage.empty() ? Files::dataFolder().string()
                                    : storage + "/" + companyName + "/" + Application::packageName();
    }
    return _basePath;
}

std::optional<std::fstream> FileExtensions::CreateFile(const std::string& path, bool force) {
    if (path.empty()) return std::nullopt;

    std::error_code error;
    if (const fs::path folder = fs::path(path).parent_path(); !folder.empty()) fs::create_directories(folder, error);
    if (error) return fail("フォルダ作成失敗", path, error);

    const bool exists = fs::is_regular_file(path, error);
    if (exists && force && !fs::remove(path, error)) return fail("ファイル削除失敗", path, error);

    const bool keep = exists && !force;
    constexpr auto readWrite = std::ios::in | std::ios::out | std::ios::binary;
    // Without `trunc`, opening for reading and writing needs an existing file and keeps its
    // contents; with it, a missing file is created.
    std::fstream file(path, keep ? readWrite : readWrite | std::ios::trunc);
    if (!file) return fail(keep ? "ファイルオープン" : "ファイル作成失敗", path, {errno, std::generic_category()});
    return file;
}

void FileExtensions::WriteTextFile(const std::string& path, const std::string& text) {
    const std::string fullPath = fullPathOf(path);
    Debug::Log("FileExtensions.WriteTextFile(string path, string text) Path : " + fullPath);
    // The returned stream is a temporary that closes at the end of this condition, before
    // `Files::write` opens the same path.
    if (!CreateFile(fullPath)) return;
    if (!Files::write(fullPath, text)) throw std::runtime_error(fullPath + " could not be written");
}

std::string FileExtensions::ReadTextFile(const std::string& path) {
    const std::string fullPath = fullPathOf(path);
    Debug::Log("FileExtensions.ReadTextFile(string path) Path : " + fullPath);
    if (std::error_code error; !fs::is_regular_file(fullPath, error)) return {};

    const auto text = Files::read(fullPath);
    if (!text) throw std::runtime_error(fullPath + " could not be read");
    Debug::Log(*text);
    return *text;
}

}  // namespace QB
