#include "runtime/store/file_write.h"

#include "runtime/files.h"
#include "runtime/log.h"

namespace fs = std::filesystem;

std::error_code readBack(const fs::path& draft, const std::string& text) {
    if (Files::read(draft) == text) return {};
    return std::make_error_code(std::errc::io_error);
}

std::error_code copyToBackup(const StoreFile& store) {
    const auto linked = [&](const fs::path& draft) {
        std::error_code error;
        fs::remove(draft, error);
        fs::create_hard_link(store.path, draft, error);
        return error ? Files::writeThrough(draft, store.written) : std::error_code();
    };
    return Files::replace(store.backup(), {.fill = linked, .syncFolder = false}).error;
}

namespace {

/// Makes the backup a copy of the file as it stands, or of `text` when there is none, so that either always holds
/// a whole store.
void keepBackup(const StoreFile& store, const std::string& text) {
    const bool fromText = store.written.empty() || store.backupOutdated;
    if (fromText ? !Files::write(store.backup(), text) : static_cast<bool>(copyToBackup(store))) {
        SystemLog::write("Could not write " + store.backup().string(), SystemLog::Level::Error);
    }
}

}  // namespace

Written write(StoreFile& store, const std::string& text) {
    const Files::Replaced outcome = Files::replace(store.path, {.fill =
                                                                    [&](const fs::path& draft) {
                                                                        const std::error_code error =
                                                                            Files::writeThrough(draft, text);
                                                                        return error ? error : readBack(draft, text);
                                                                    },
                                                                .beforeRename =
                                                                    [&] {
                                                                        keepBackup(store, text);
                                                                        return std::error_code();
                                                                    },
                                                                .afterRename =
                                                                    [&] {
                                                                        store.written = text;
                                                                        store.backupOutdated = false;
                                                                    }});
    return {outcome.error, outcome.inPlace};
}
