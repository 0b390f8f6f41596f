// The database file under real faults of the system: only damage counts as damage, and a file that is whole is left as
// it was, with the reason it cannot be used now.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "runtime/files.h"
#include "tests/localserver/server_fixture.h"
#include "tests/support/system_faults.h"

namespace {

namespace fs = std::filesystem;
using Reason = LocalServer::UnusableDatabase::Reason;
using namespace SystemFaults;

/// How opening the server ended, as the exit status of the process that tried.
enum Outcome : int { Opened = 1, Damaged, Unusable, Failed, Changed, CannotArrange };

constexpr int ReasonBase = 16;

int statusOf(Reason reason) {
    return ReasonBase + static_cast<int>(reason);
}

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
    {"OnAFullDisk",
     [](const fs::path& folder, const fs::path&) {
         if (!fillADiskOver(folder)) _exit(CannotArrange);
     },
     statusOf(Reason::DiskFull)},
    {"InAFolderThatCannotBeWritten",
     [](const fs::path& folder, const fs::path&) {
         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
         if (!becomeOrdinaryUser(folder)) _exit(CannotArrange);
     },
     statusOf(Reason::ReadOnly), "."},
    {"WithoutPermission",
     [](const fs::path& folder, const fs::path& database) {
         fs::permissions(database, fs::perms::none);
         if (!becomeOrdinaryUser(folder)) _exit(CannotArrange);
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
    std::optional<DatabaseHolder> holder;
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

namespace {

/// How a write ended that the database's storage would not take, as the exit status of the process that sent it.
enum RequestOutcome : int {
    StorageFull = 1,
    StorageNotWritable,
    StorageFailing,
    OtherAnswer,
    Wrote,
    NoServer,
    ReadRefused
};

/// Read by a connection of its own, which the fault leaves able to read.
int historyRows(const fs::path& database) {
    sqlite3* connection = nullptr;
    int count = -1;
    if (sqlite3_open_v2(database.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            connection, "SELECT COUNT(*) FROM history",
            [](void* found, int, char** values, char**) {
                *static_cast<int*>(found) = std::stoi(values[0]);
                return 0;
            },
            &count, nullptr);
    }
    sqlite3_close(connection);
    return count;
}

/// A request whose writes the storage refuses is answered as the storage's fault, and nothing of it is kept: the game
/// that runs the server tells its player of the device's storage, not of the network. Reads, which need nothing of the
/// storage, are answered as before.
TEST(StorageFault, AWriteThatTheStorageRefusesIsAnsweredAsTheStoragesFault) {
    struct Fault {
        const char* name;
        /// Made once the server is open, in the process that runs it.
        std::function<bool(const fs::path& folder, LocalServer& server)> make;
        int expected;
    };
    const Fault faults[]{
        {"AFullDisk",
         [](const fs::path& folder, LocalServer&) {
             const std::string block(4096, 'x');
             while (Files::append(folder / "filler", block)) {
             }
             return true;
         },
         StorageFull},
        {"ADatabaseThatTakesNoWrite",
         [](const fs::path&, LocalServer& server) {
             server.execute("PRAGMA query_only = 1");
             return true;
         },
         StorageNotWritable},
        {"ADiskThatFailsItsWrites", [](const fs::path&, LocalServer&) { return failSystemCall(__NR_pwrite64, EIO); },
         StorageFailing},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        const fs::path folder = fs::temp_directory_path() / ("marrowgate-storage-" + std::to_string(getpid()));
        fs::create_directories(folder);
        const pid_t process = inOtherProcess([&] {
            // A disk of its own, which the server's files fill.
            if (!ownMounts() || mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=2m") != 0) return int(CannotArrange);
            LocalServer server({.databaseFile = folder / "server.sqlite", .assetsFolder = Files::asset("")});
            const int before = historyRows(folder / "server.sqlite");
            if (!fault.make(folder, server)) return int(CannotArrange);
            const Response answer = httpPost(server.port(), "/Marrowgate/history/insertCommonHistory",
                                             {{"type", "2"}, {"string03", std::string(5000, 'w')}});
            if (answer.status == 0) return int(NoServer);
            if (historyRows(folder / "server.sqlite") != before) return int(Wrote);
            if (answer.status != 507) return int(OtherAnswer);
            if (httpPost(server.port(), "/Marrowgate/main/loadMain", {{"a", "a"}}).status != 200) {
                return int(ReadRefused);
            }
            if (answer.body.starts_with("storage is full: ")) return int(StorageFull);
            if (answer.body.starts_with("storage cannot be written: ")) return int(StorageNotWritable);
            if (answer.body.starts_with("storage is failing: ")) return int(StorageFailing);
            return int(OtherAnswer);
        });
        int status = 0;
        waitpid(process, &status, 0);
        std::error_code error;
        fs::remove_all(folder, error);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == CannotArrange) GTEST_SKIP() << "This fault needs the rights of root to be made.";
        EXPECT_EQ(WEXITSTATUS(status), fault.expected);
    }
}

}  // namespace
