#include "runtime/store/file_write.h"

#include "runtime/files.h"
#include "runtime/log.h"

namespace fs = std::filesystem;

std::error_code readBack(const fs::path& draft, const std::string& text) {
    if (Files::read(draft) == text) return {};
    return std::make_error_code(std::errc::io_error);
}

std::error_code copyToBackup(const StoreFile& store) {
    // Written out as a file of its own, never as a second name of the file: one damage then never takes both copies,
    // and the rename that follows always moves the draft, so that none is left beside them.
    const auto copied = [&](const fs::path& draft) {
        const std::error_code error = Files::writeThrough(draft, store.written);
        return error ? error : readBack(draft, store.written);
    };
    return Files::replace(store.backup(), {.fill = copied, .syncFolder = false}).error;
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
