/*
 * Reads and writes whole files and reports failures as error codes or empty results. Replacing
 * goes through a draft next to the file, which is filled and then renamed over it, so that readers
 * find either the old contents or the new. Files that cannot be understood are kept under numbered
 * names by setAside, which moves them, or keepAside, which leaves a regular file in place.
 */
#include "runtime/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace fs = std::filesystem;

namespace Files {
namespace {

fs::path currentDataFolder = ".";

// Call it straight after the failure, before another system call can overwrite errno.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// Writes all of `contents` at the end of what `descriptor` holds, and then to the disk.
std::error_code writeOut(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        // A write may take fewer bytes than offered, so the loop continues with the rest; one
        // interrupted by a signal is tried again.
        const ssize_t written = ::write(descriptor, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return fsync(descriptor) == 0 ? std::error_code() : lastError();
}

std::error_code writeTo(const fs::path& file, int flags, std::string_view contents) {
    std::error_code ignored;
    // A failure here needs no report of its own, since opening the file then fails and gives the
    // reason.
    fs::create_directories(file.parent_path(), ignored);
    const int descriptor = ::open(file.c_str(), flags | O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0) return lastError();
    std::error_code error = writeOut(descriptor, contents);
    // Closing can report a late write error, but an earlier error is the one kept.
    if (::close(descriptor) != 0 && !error) error = lastError();
    return error;
}

fs::path unreadableName(const fs::path& unreadable, int number) {
    return unreadable.string() + ".unreadable-" + std::to_string(number);
}

/// The first `NAME.unreadable-N` that is free, or, with `orSameFile`, that already is another name of the file.
fs::path asideName(const fs::path& unreadable, bool orSameFile) {
    std::error_code error;
    for (int number = 1;; ++number) {
        const fs::path aside = unreadableName(unreadable, number);
        // Looks at the link itself, not its target, so a dangling link also counts as a taken
        // name.
        if (!fs::exists(fs::symlink_status(aside, error))) return aside;
        // Recognises a hard link made earlier, so that keeping the same file twice does not use up
        // a second number.
        if (orSameFile && fs::equivalent(unreadable, aside, error)) return aside;
    }
}

}  // namespace

const fs::path& shareFolder() {
    // Goes two levels up from the program: /opt/game/bin/app leads to /opt/game/share/marrowgate.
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
    return read(file, ignored);
}

std::optional<std::string> read(const fs::path& file, std::error_code& error) {
    error.clear();
    if (!fs::is_regular_file(file, error)) {
        // A folder exists and so raises no error by itself; this makes sure that an empty answer
        // comes with an error.
        if (!error) error = std::make_error_code(std::errc::invalid_argument);
        return std::nullopt;
    }
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        error = lastError();
        return std::nullopt;
    }
    std::string contents;
    std::array<char, 1 << 16> block{};
    while (true) {
        const ssize_t got = ::read(descriptor, block.data(), block.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) error = lastError();
        if (got <= 0) break;
        contents.append(block.data(), static_cast<std::size_t>(got));
    }
    ::close(descriptor);
    // Discards what was read before a failure. An empty file is no failure and gives an empty
    // text.
    if (error) return std::nullopt;
    return contents;
}

// Empties the file before writing, so a failure midway leaves it incomplete.
std::error_code writeThrough(const fs::path& file, std::string_view contents) {
    return writeTo(file, O_TRUNC, contents);
}

std::error_code syncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return lastError();
    std::error_code error = fsync(descriptor) == 0 ? std::error_code() : lastError();
    ::close(descriptor);
    // A file system that cannot sync a folder says so with EINVAL; its renames are as durable as it makes them.
    if (error == std::errc::invalid_argument) return {};
    return error;
}

Replaced replace(const fs::path& file, const Replacement& steps) {
    // In the same folder, and so normally on the same file system, which rename needs.
    const fs::path draft = file.string() + ".new";
    std::error_code error = steps.fill(draft);
    // Runs only once the draft is complete, and an error from it still cancels the replacement.
    if (!error && steps.beforeRename) error = steps.beforeRename();
    if (!error) fs::rename(draft, file, error);
    if (error) {
        std::error_code ignored;
        // Until the rename succeeds the old file is untouched, so removing the draft undoes
        // everything done here.
        fs::remove(draft, ignored);
        return {error};
    }
    if (steps.afterRename) steps.afterRename();
    // True says that the rename took place. Together with an error it means that the new contents
    // are in place but may not survive a power cut.
    return {steps.syncFolder ? syncFolder(file.parent_path()) : std::error_code(), true};
}

bool write(const fs::path& file, std::string_view contents) {
    return !replace(file, {.fill = [&](const fs::path& draft) { return writeThrough(draft, contents); }}).error;
}

std::optional<fs::path> setAside(const fs::path& unreadable) {
    std::error_code error;
    const fs::path aside = asideName(unreadable, false);
    fs::rename(unreadable, aside, error);
    if (error) return std::nullopt;
    return aside;
}

std::optional<fs::path> keepAside(const fs::path& unreadable) {
    std::error_code error;
    // Folders and symbolic links are moved instead, as the hard link and copy below are meant for
    // regular files.
    if (!fs::is_regular_file(fs::symlink_status(unreadable, error))) return setAside(unreadable);
    const fs::path aside = asideName(unreadable, true);
    // The name exists already, so it is a link to this very file and nothing is left to do.
    if (fs::exists(fs::symlink_status(aside, error))) return aside;
    fs::create_hard_link(unreadable, aside, error);
    if (error) {
        // Some file systems have no hard links; a copy serves there. writeThrough answers an error
        // code, so true means that it failed.
        const std::optional<std::string> contents = read(unreadable);
        if (!contents || writeThrough(aside, *contents)) return std::nullopt;
    }
    if (syncFolder(aside.parent_path())) return std::nullopt;
    return aside;
}

// Works out the name without changing anything on disk.
fs::path keptAsideAs(const fs::path& unreadable) {
    return asideName(unreadable, true);
}

bool append(const fs::path& file, std::string_view contents) {
    // Creates the file if it is missing, and syncs it to disk at every call.
    return !writeTo(file, O_APPEND, contents);
}

}  // namespace Files
