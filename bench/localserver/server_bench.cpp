/*
 * Times whole HTTP requests to a local server, and how long a server takes to start and stop. The
 * request benchmarks share one server, which the first of them to run creates and fills with the
 * crowd, so each can also be run alone. The start and stop benchmarks build a new server in every
 * iteration instead. Results are judged by wall-clock time, because a request is mostly waiting
 * from the point of view of the thread that sends it.
 */
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "localserver/local_server.h"
#include "runtime/files.h"

namespace {

/// 100,000 players, each in both rankings and with one posted problem; 5,000 goods were given today.
/// The player who uploaded last is the lowest of all, which is the most work for a ranking.
constexpr const char* Crowd = R"(
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)
    INSERT INTO users (user_name) SELECT 'player ' || i FROM n;
    INSERT INTO time_attack (generate_id, user_name, day, week, daily, score, total, upload_order)
    SELECT generate_id, user_name, 20260107, 20260105, best, best, best, id
    FROM (SELECT *, (100000 - id) * 7919 % 61 AS best FROM users);
    INSERT INTO stage_progress (generate_id, user_name, one, three, five, upload_order)
    SELECT generate_id, user_name, total * 20, total * 10, total, id FROM time_attack;
    INSERT INTO problems (generate_id, user_name, board_data, te, title, user_comment, tag, good_count)
    SELECT generate_id, user_name, hex(zeroblob(170)), 3, 'problem ' || id, 'a comment', 'one/two', id % 97 FROM users;
    INSERT INTO goods (problem_id) SELECT id FROM problems WHERE id % 20 = 0;
)";

/// A server with a database file that lasts as long as it does.
class ScratchServer {
public:
    ScratchServer() {
        server.emplace(LocalServer::Options{.databaseFile = folder / "server.db", .assetsFolder = Files::asset("")});
    }
    ~ScratchServer() {
        // The server must go before its folder does. Left to the members' own destruction, it
        // would still be running while its files were removed.
        server.reset();
        std::filesystem::remove_all(folder);
    }
    LocalServer* operator->() { return &*server; }

private:
    // Counts the servers of this process. With the process id it gives each a folder of its own:
    // the second one of process 4321 ends in "-4321-2".
    static inline int made = 0;
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("marrowgate-bench-" + std::to_string(getpid()) + "-" + std::to_string(++made));
    std::optional<LocalServer> server;
};

int crowdedServerPort() {
    static ScratchServer server;
    // The comma runs the SQL first and then yields the port. Both statics are set up once, so
    // later calls neither fill the database again nor restart the server.
    static const int port = (server->execute(Crowd), server->port());
    return port;
}

/// The whole round trip over HTTP, connecting included.
void request(benchmark::State& state, const char* path, const char* form) {
    // The port is asked for before the timed loop, which keeps filling the database out of the
    // measurement.
    httplib::Client client("127.0.0.1", crowdedServerPort());
    client.set_tcp_nodelay(true);
    for (auto _ : state) {
        const httplib::Result reply = client.Post(path, form, "application/x-www-form-urlencoded");
        // A status of 200 is not enough: a body that contains "result":0, written without a space,
        // counts as a failure too.
        if (!reply || reply->status != 200 || reply->body.find("\"result\":0") != std::string::npos) {
            state.SkipWithError("the request failed");
            break;
        }
        state.counters["bytes"] = double(reply->body.size());
    }
}

void startAndStopInMemory(benchmark::State& state) {
    for (auto _ : state) const LocalServer server({.assetsFolder = Files::asset("")});
}

void startAndStopOnANewFile(benchmark::State& state) {
    // The time includes deleting the folder, since the destructor runs within the iteration.
    for (auto _ : state) const ScratchServer server;
}

void wallClock(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseRealTime()->Unit(benchmark::kMillisecond);
}

constexpr const char* Newest = "/api/UserProblem/GetUserProblemListRemoveNG";
constexpr const char* Goods = "/api/UserProblem/GetGoodRankingListType";

BENCHMARK_CAPTURE(request, newestProblems, Newest, "page=0&ng_generate_ids=a,b,c")->Apply(wallClock);
BENCHMARK_CAPTURE(request, lastPageOfProblems, Newest, "page=999&ng_generate_ids=a,b,c")->Apply(wallClock);
BENCHMARK_CAPTURE(request, goodsOfAllTime, Goods, "type=0")->Apply(wallClock);
BENCHMARK_CAPTURE(request, goodsOfTheWeek, Goods, "type=1")->Apply(wallClock);
BENCHMARK_CAPTURE(request, stageRanking, "/api/Ranking/GetRankingList", "type=0")->Apply(wallClock);
// This date and the next one repeat the day and week written into the crowd's rows, so they must
// change together.
BENCHMARK_CAPTURE(request, dayRanking, "/Marrowgate/ranking/loadRankingDaily", "date_int=20260107")->Apply(wallClock);
BENCHMARK_CAPTURE(request, weekRanking, "/Marrowgate/ranking/loadRankingHigh", "date_int=20260105")->Apply(wallClock);
BENCHMARK_CAPTURE(request, totalRanking, "/Marrowgate/ranking/loadRankingTotal", "id=")->Apply(wallClock);
BENCHMARK_CAPTURE(request, registration, "/Marrowgate/user/register", "appVer=1")->Apply(wallClock);
BENCHMARK(startAndStopInMemory)->Apply(wallClock);
BENCHMARK(startAndStopOnANewFile)->Apply(wallClock);

}  // namespace
