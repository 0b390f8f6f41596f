#pragma once

#include <grp.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "runtime/files.h"

/// Real faults of the system for tests: another program that holds a database, a full disk, a read-only disk, and the
/// rights of an ordinary user, for whom the permissions of files hold as they do not for root. A fault that needs the
/// rights of root answers false without them, and the test then says that it was skipped.
namespace SystemFaults {

/// The user that owns nothing.
inline constexpr uid_t Nobody = 65534;

/// Runs `body` as a second process, which never returns to the test, and whose exit status is what `body` gives.
inline pid_t inOtherProcess(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) _exit(body());
    return child;
}

/// Gives `folder` and all in it to an ordinary user and becomes that user, when this process runs as root.
inline bool becomeOrdinaryUser(const std::filesystem::path& folder) {
    if (geteuid() != 0) return true;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (lchown(entry.path().c_str(), Nobody, Nobody) != 0) return false;
    }
    return lchown(folder.c_str(), Nobody, Nobody) == 0 && setgroups(0, nullptr) == 0 && setgid(Nobody) == 0 &&
           setuid(Nobody) == 0;
}

/// The exit status of a second process that could not arrange its fault.
inline constexpr int cannotArrange = 99;

/// Runs `body` in a second process, as an ordinary user, where `folder` lets files be made and renamed in it but may
/// not be read, and so cannot be opened to be synced. Answers what `body` gives, or `cannotArrange`.
inline int withUnsyncableFolder(const std::filesystem::path& folder, const std::function<int()>& body) {
    int status = 0;
    waitpid(inOtherProcess([&] {
                if (!becomeOrdinaryUser(folder)) return cannotArrange;
                std::filesystem::permissions(folder,
                                             std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
                return body();
            }),
            &status, 0);
    return WEXITSTATUS(status);
}

/// From here on, this process and those it starts have mounts of their own, which end with them.
inline bool ownMounts() {
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

/// The files directly in `folder`, by name.
inline std::map<std::string, std::string> filesIn(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        files[entry.path().filename().string()] = Files::read(entry.path()).value_or("");
    }
    return files;
}

/// Lays a disk of 2 MB over `folder`, with the files that were in it, and fills it with the file `filler`.
inline bool fillADiskOver(const std::filesystem::path& folder) {
    const std::map<std::string, std::string> files = filesIn(folder);
    if (!ownMounts() || mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=2m") != 0) return false;
    for (const auto& [name, contents] : files) {
        if (!Files::write(folder / name, contents)) return false;
    }
    const std::string block(4096, 'x');
    while (Files::append(folder / "filler", block)) {
    }
    return true;
}

/// Makes `folder` read-only, as a disk mounted so is; `umount` of the folder ends it.
inline bool mountReadOnly(const std::filesystem::path& folder) {
    return ownMounts() && mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

/// Another program that holds a write transaction on a database for as long as it lives.
class DatabaseHolder {
public:
    explicit DatabaseHolder(const std::filesystem::path& database) {
        int ready[2];
        if (pipe(ready) != 0) throw std::runtime_error("no pipe");
        process_ = fork();
        if (process_ == 0) {
            sqlite3* connection = nullptr;
            const bool holds = sqlite3_open(database.c_str(), &connection) == SQLITE_OK &&
                               sqlite3_exec(connection, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
            const char answer = holds ? 'y' : 'n';
            if (write(ready[1], &answer, 1) != 1 || !holds) _exit(1);
            pause();
            _exit(0);
        }
        close(ready[1]);
        char answer = 'n';
        const bool holds = read(ready[0], &answer, 1) == 1 && answer == 'y';
        close(ready[0]);
        if (!holds) throw std::runtime_error("The holder could not take " + database.string());
    }
    DatabaseHolder(const DatabaseHolder&) = delete;
    ~DatabaseHolder() {
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }

private:
    pid_t process_ = 0;
};

}  // namespace SystemFaults
