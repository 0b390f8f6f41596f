#pragma once

#include <grp.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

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

/// Gives `folder` and all in it to the ordinary user.
inline bool giveToNobody(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (lchown(entry.path().c_str(), Nobody, Nobody) != 0) return false;
    }
    return lchown(folder.c_str(), Nobody, Nobody) == 0;
}

/// Gives `folder` and all in it to an ordinary user and becomes that user for good, when this process runs as root: for
/// a second process of the test's.
inline bool becomeOrdinaryUser(const std::filesystem::path& folder) {
    if (geteuid() != 0) return true;
    return giveToNobody(folder) && setgroups(0, nullptr) == 0 && setgid(Nobody) == 0 && setuid(Nobody) == 0;
}

/// Gives `folder` and all in it to an ordinary user, for a program that `asOrdinaryUser` starts, while this process
/// keeps its rights to undo the fault; true without doing anything where this process is no root.
inline bool giveToOrdinaryUser(const std::filesystem::path& folder) {
    if (geteuid() != 0) return true;
    return access("/usr/bin/setpriv", X_OK) == 0 && giveToNobody(folder);
}

/// What starts a program as the ordinary user, put before its arguments; nothing where this process is no root.
inline std::vector<std::string> asOrdinaryUser() {
    if (geteuid() != 0) return {};
    const std::string id = std::to_string(Nobody);
    return {"/usr/bin/setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups", "--"};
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

/// From here on, every sync of a folder in this process fails with `error`, as on a file system that cannot sync one,
/// and syncs of files go on as ever. For a second process: it cannot be undone. Answers false when the system cannot
/// arrange it.
inline bool failFolderSyncs(int error) {
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fsync, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter{.len = static_cast<unsigned short>(std::size(program)), .filter = program};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return false;
    const auto listener =
        static_cast<int>(syscall(__NR_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &filter));
    if (listener < 0) return false;
    // Each sync waits while this thread, which shares its descriptors, looks at what it would sync.
    std::thread([listener, error] {
        for (;;) {
            seccomp_notif call{};
            if (ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &call) != 0) {
                if (errno == EINTR) continue;
                return;
            }
            struct stat status {};
            const bool folder = fstat(static_cast<int>(call.data.args[0]), &status) == 0 && S_ISDIR(status.st_mode);
            seccomp_notif_resp answer{.id = call.id};
            if (folder) {
                answer.error = -error;
            } else {
                answer.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
            }
            ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &answer);
        }
    }).detach();
    return true;
}

/// From here on, every call of the system call `number` in this process, by any of its threads, fails with `error`. For
/// a second process: it cannot be undone. Answers false when the system cannot arrange it.
inline bool failSystemCall(long number, int error) {
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(number), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<unsigned>(error) & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter{.len = static_cast<unsigned short>(std::size(program)), .filter = program};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           syscall(__NR_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_TSYNC, &filter) == 0;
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
