#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <vector>

#include "localserver/core/database.h"
#include "localserver/core/router.h"
#include "localserver/services/services.h"
#include "tests/localserver/server_fixture.h"

namespace {

using namespace std::chrono_literals;
using Backend::Database;
using testing::HasSubstr;

/// Long enough for any thread of a test to come, were it not held up.
constexpr auto Patience = 10s;

/// Threads that each wait, inside their work, until all of them are there. Work that takes turns never meets.
class Meeting {
public:
    explicit Meeting(int count) : count(count) {}

    /// Whether all came.
    bool arrive() {
        std::unique_lock lock(mutex);
        ++arrived;
        came.notify_all();
        return came.wait_for(lock, Patience, [this] { return arrived >= count; });
    }

private:
    const int count;
    int arrived = 0;
    std::mutex mutex;
    std::condition_variable came;
};

class DatabaseTurns : public testing::Test {
protected:
    DatabaseTurns()
        : folder(std::filesystem::temp_directory_path() / ("marrowgate-turns-test-" + std::to_string(getpid()))),
          file(folder / "server.db") {
        std::filesystem::create_directories(folder);
    }
    ~DatabaseTurns() override { std::filesystem::remove_all(folder); }

    static void fill(Database& database) {
        database.transact([&] { database.runScript("CREATE TABLE t (x); INSERT INTO t VALUES (1)"); });
    }

    static int rowsOf(Database& database) {
        int rows = 0;
        database.read([&] { rows = database.rows("SELECT count(*) AS n FROM t")[0]["n"]; });
        return rows;
    }

    std::filesystem::path folder;
    std::filesystem::path file;
};

TEST_F(DatabaseTurns, ReadsRunBesideOneAnotherAndBesideTheWrite) {
    Database database(file, {});
    fill(database);
    constexpr int Readers = 8;
    Meeting meeting(Readers + 1);
    std::vector<std::future<bool>> met;
    met.push_back(std::async(std::launch::async, [&] {
        bool all = false;
        database.transact([&] {
            database.run("INSERT INTO t VALUES (2)");
            all = meeting.arrive();
        });
        return all;
    }));
    for (int reader = 0; reader < Readers; ++reader) {
        met.push_back(std::async(std::launch::async, [&] {
            bool all = false;
            database.read([&] {
                // The write is not committed while they meet.
                EXPECT_EQ(database.rows("SELECT count(*) AS n FROM t")[0]["n"], 1);
                all = meeting.arrive();
            });
            return all;
        }));
    }
    for (std::future<bool>& one : met) EXPECT_TRUE(one.get());
    EXPECT_EQ(rowsOf(database), 2) << "a read after the commit sees it";
}

TEST_F(DatabaseTurns, AStatementThatWouldWriteInAReadChangesNothingAndSaysSo) {
    for (const std::filesystem::path& where : {file, std::filesystem::path()}) {
        Database database(where, {});
        fill(database);
        EXPECT_THROW(database.read([&] { database.run("INSERT INTO t VALUES (2)"); }), Backend::WriteInRead) << where;
        EXPECT_THROW(database.read([&] { database.runScript("DELETE FROM t"); }), Backend::WriteInRead) << where;
        EXPECT_EQ(rowsOf(database), 1) << where;
        // The connection that read may write again where it is the only one.
        database.transact([&] { database.run("INSERT INTO t VALUES (2)"); });
        EXPECT_EQ(rowsOf(database), 2) << where;
    }
}

TEST_F(DatabaseTurns, AStatementOutsideTransactAndReadIsAFault) {
    Database database(file, {});
    fill(database);
    EXPECT_THROW(database.rows("SELECT * FROM t"), std::logic_error);
}

TEST_F(DatabaseTurns, ClosedItLeavesTheFileToTheNextProgramAtOnce) {
    {
        Database database(file, {});
        fill(database);
        std::vector<std::future<int>> reads;
        for (int reader = 0; reader < 4; ++reader) {
            reads.push_back(std::async(std::launch::async, [&] { return rowsOf(database); }));
        }
        for (std::future<int>& read : reads) EXPECT_EQ(read.get(), 1);
    }
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal")) << "the last connection folds the log back in";
    SQLite::Database next(file.string(), SQLite::OPEN_READWRITE, 0);
    next.exec("PRAGMA locking_mode = EXCLUSIVE");
    EXPECT_NO_THROW(next.exec("BEGIN EXCLUSIVE; INSERT INTO t VALUES (2); COMMIT"));
}

TEST_F(DatabaseTurns, ARequestThatTouchesNoTableWaitsForNoWrite) {
    // A database in memory has one connection, so there even reads wait for the write.
    Database database({}, {});
    const Backend::Router router(
        database, [] { return 0; }, Backend::allRoutes(folder));
    const auto ask = [&](const std::string& path) {
        return std::async(std::launch::async, [&router, path] {
            return router.answer({Backend::Method::Post, path, {}, "peer"}).status;
        });
    };
    std::promise<void> writing, done;
    std::future<void> writer = std::async(std::launch::async, [&] {
        database.transact([&] {
            writing.set_value();
            done.get_future().wait();
        });
    });
    writing.get_future().wait();
    std::future<Backend::HttpStatus> time = ask("/Marrowgate/main/loadServerTime");
    std::future<Backend::HttpStatus> settings = ask("/Marrowgate/main/loadMain");
    const bool answered = time.wait_for(Patience) == std::future_status::ready;
    const bool held = settings.wait_for(10ms) == std::future_status::timeout;
    done.set_value();
    writer.get();
    EXPECT_TRUE(answered);
    EXPECT_EQ(time.get(), Backend::HttpStatus::Ok);
    EXPECT_TRUE(held) << "the write holds the tables";
    settings.get();
}

using ServerTurns = ServerFixture;

TEST_F(ServerTurns, ReadsAreAnsweredWhileAnotherProgramWrites) {
    const std::string player = registerUser();
    post(player);
    SQLite::Database other((folder / "server.db").string(), SQLite::OPEN_READWRITE, 0);
    {
        SQLite::Transaction editing(other, SQLite::TransactionBehavior::IMMEDIATE);
        other.exec("UPDATE problems SET title = 'changed'");
        const Json list = newer("UserProblem/GetUserProblemListRemoveNG", {{"page", "0"}, {"ng_generate_ids", ""}});
        EXPECT_EQ(list["userProblemList"][0]["title"], "title") << "what is not committed is not seen";
        EXPECT_EQ(
            newer("UserProblem/GetUserProblemListMatchGenerateID", {{"generate_id", player}})["userProblemList"].size(),
            1);
        older("main/loadServerTime");
        const Response write = httpPost(server->port(), "/Marrowgate/kifu/insertKifu",
                                        {{"generate_id", ""}, {"kifu", "7776FU"}, {"count", "1"}, {"app_ver", "1"}});
        EXPECT_EQ(write.status, 500);
        EXPECT_THAT(write.body, HasSubstr("database is locked"));
    }
    post(player);  // A write goes through once the other program has let go.
}

}  // namespace
