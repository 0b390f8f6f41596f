#pragma once

#include <fstream>
#include <optional>
#include <string>

namespace QB {

/// Text files under the app's folder on the external storage.
class FileExtensions {
public:
    /// Found once per run. Throws `PhoneFailure` when the phone cannot say where its storage is.
    static const std::string& BasePath();
    /// Has the next `BasePath` ask the phone again, as at the start of a run.
    static void ForgetBasePath() { _basePath.clear(); }

    /// The file, open for reading and writing, made with its folders if need be; `force` replaces one that exists.
    /// A failure is logged and gives nothing.
    static std::optional<std::fstream> CreateFile(const std::string& path, bool force = true);

    /// `path` is relative to `BasePath`, and gets ".txt" unless the full path holds that already.
    /// Both throw `std::runtime_error` when the contents cannot be written or read.
    static void WriteTextFile(const std::string& path, const std::string& text);
    /// Empty when there is no such file.
    static std::string ReadTextFile(const std::string& path);

private:
    static inline std::string _basePath;
};

}  // namespace QB
