// The database file under real faults of the system: only damage counts as damage, and a file that is whole is left as
// it was, with the reason it cannot be used now.

#include <grp.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "runtime/files.h"
#include "tests/localserver/server_fixture.h"

namespace {

namespace fs = std::filesystem;
using Reason = LocalServer::UnusableDatabase::Reason;

/// How opening the server ended, as the exit status of the process that tried.
enum Outcome : int { Opened = 1, Damaged, Unusable, Failed, Changed, CannotArrange };

constexpr int ReasonBase = 16;

int statusOf(Reason reason) {
    return ReasonBase + static_cast<int>(reason);
}

/// The user that owns nothing: the permissions of files hold for them, as they do not for root.
constexpr uid_t Nobody = 65534;

void becomeOrdinaryUser(const fs::path& folder) {
    if (geteuid() != 0) return;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) lchown(entry.path().c_str(), Nobody, Nobody);
    lchown(folder.c_str(), Nobody, Nobody);
    if (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0) _exit(CannotArrange);
}

/// A disk of 2 MB that holds the database and is full, seen only by this process and those it starts.
void fillADiskUnder(const fs::path& folder, const fs::path& database) {
    const std::string contents = Files::read(database).value();
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=2m") != 0) {
        _exit(CannotArrange);
    }
    if (!Files::write(database, contents)) _exit(CannotArrange);
    const std::string block(4096, 'x');
    while (Files::append(folder / "filler", block)) {
    }
}

/// Another program that holds a write transaction until it is ended.
class Holder {
public:
    explicit Holder(const fs::path& database) {
        int ready[2];
        if (pipe(ready) != 0) throw std::runtime_error("no pipe");
        process = fork();
        if (process == 0) {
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
        if (read(ready[0], &answer, 1) != 1 || answer != 'y') throw std::runtime_error("the holder holds nothing");
        close(ready[0]);
    }
    ~Holder() {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }

private:
    pid_t process = 0;
};

struct Case {
    const char* name;
    /// Makes the fault, in the process that then opens the server.
    std::function<void(const fs::path& folder, const fs::path& database)> fault;
    /// Opened, Damaged, or the status of a reason.
    int expected;
    /// The file that the reason names, within the data folder; empty for the database, "." for the folder itself.
    fs::path blamed = {};
    /// Whether another program holds the database meanwhile.
    bool held = false;
};

void PrintTo(const Case& test, std::ostream* out) {
    *out << test.name;
}

void folderInPlace(const fs::path& file) {
    fs::create_directories(file / "inside");
}

const Case cases[]{
    {"Whole", {}, Opened},
    {"HeldByAnotherProgram", {}, statusOf(Reason::InUse), {}, true},
    {"OnAFullDisk", fillADiskUnder, statusOf(Reason::DiskFull)},
    {"InAFolderThatCannotBeWritten",
     [](const fs::path& folder, const fs::path&) {
         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
         becomeOrdinaryUser(folder);
     },
     statusOf(Reason::ReadOnly), "."},
    {"WithoutPermission",
     [](const fs::path& folder, const fs::path& database) {
         fs::permissions(database, fs::perms::none);
         becomeOrdinaryUser(folder);
     },
     statusOf(Reason::NoPermission)},
    {"BesideALogThatIsAFolder",
     [](const fs::path&, const fs::path& database) { folderInPlace(database.string() + "-wal"); },
     statusOf(Reason::InTheWay), "server.sqlite-wal"},
    {"BesideAnIndexThatLinksToNothing",
     [](const fs::path&, const fs::path& database) {
         fs::create_symlink("/nowhere/at/all", database.string() + "-shm");
     },
     statusOf(Reason::InTheWay), "server.sqlite-shm"},
    {"BesideAJournalThatIsAFolder",
     [](const fs::path&, const fs::path& database) { folderInPlace(database.string() + "-journal"); },
     statusOf(Reason::InTheWay), "server.sqlite-journal"},
    {"ThatIsALetter",
     [](const fs::path&, const fs::path& database) {
         if (!Files::write(database, "Dear player,\nthis is no database.\n")) _exit(CannotArrange);
     },
     Damaged},
};

class DatabaseFault : public testing::TestWithParam<Case> {
protected:
    DatabaseFault() {
        fs::create_directories(folder);
        fs::permissions(folder.parent_path(), fs::perms::all);
        fs::create_directory_symlink(Files::asset("server"), assets / "server");
        // A database of this server that has been used: written, and closed.
        LocalServer made({.databaseFile = database, .assetsFolder = assets});
        made.execute("INSERT INTO users (user_name) VALUES ('花子')");
    }
    ~DatabaseFault() override {
        std::error_code error;
        fs::permissions(folder, fs::perms::owner_all, error);
        fs::remove_all(folder.parent_path(), error);
    }

    /// Opens the server in a process of its own, with the fault made there, and gives how it ended. A file that it
    /// found other than damaged must be as it was, to the byte.
    int openWith(const Case& test) {
        const pid_t process = fork();
        if (process == 0) {
            const std::string before = Files::read(database).value();
            if (test.fault) test.fault(folder, database);
            try {
                const LocalServer server({.databaseFile = database, .checkDatabase = true, .assetsFolder = assets});
                _exit(Opened);
            } catch (const LocalServer::DamagedDatabase&) {
                _exit(Damaged);
            } catch (const LocalServer::UnusableDatabase& fault) {
                const fs::path expected = test.blamed.empty()  ? database
                                          : test.blamed == "." ? folder
                                                               : folder / test.blamed;
                if (fault.file != expected) _exit(Failed);
                const auto after = Files::read(database);
                if (after && after != before) _exit(Changed);
                _exit(statusOf(fault.reason));
            } catch (...) {
                _exit(Failed);
            }
        }
        int status = 0;
        waitpid(process, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : Failed;
    }

    const fs::path assets = fs::temp_directory_path() / ("marrowgate-faults-" + std::to_string(getpid()));
    const fs::path folder = assets / "data";
    const fs::path database = folder / "server.sqlite";
};

TEST_P(DatabaseFault, CountsOnlyDamageAsDamageAndLeavesAWholeFileAsItWas) {
    const Case& test = GetParam();
    std::optional<Holder> holder;
    if (test.held) holder.emplace(database);
    const int outcome = openWith(test);
    if (outcome == CannotArrange) GTEST_SKIP() << "This fault needs the rights of root to be made.";
    EXPECT_EQ(outcome, test.expected);

    // Once the fault is gone, the same file opens with all that it held.
    holder.reset();
    std::error_code error;
    fs::permissions(folder, fs::perms::owner_all, error);
    fs::permissions(database, fs::perms::owner_read | fs::perms::owner_write, error);
    if (!test.blamed.empty() && test.blamed != ".") fs::remove_all(folder / test.blamed);
    if (test.expected == Damaged) return;
    LocalServer reopened({.databaseFile = database, .checkDatabase = true, .assetsFolder = assets});
    EXPECT_FALSE(reopened.madeDatabase());
    EXPECT_EQ(reopened.query("SELECT user_name FROM users")[0]["user_name"], "花子");
}

INSTANTIATE_TEST_SUITE_P(, DatabaseFault, testing::ValuesIn(cases), [](const auto& test) { return test.param.name; });

}  // namespace
