/*
 * Tests how a server starts, stops and dies, in two ways. Where a kill, an exit status or a file
 * limit matters, the program beside the test binary runs as a process of its own through popen,
 * and the test reads its port or its complaint from the pipe; elsewhere the server runs within the
 * test. Such a child starts as a shell that prints its process id before exec, so the id read
 * first is the one to signal. Each pipe has to be closed exactly once, since pclose also waits for
 * the child and gives its status.
 */
#include <arpa/inet.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "runtime/files.h"
#include "tests/localserver/server_fixture.h"

namespace {

using ServerLifetime = ServerFixture;

/// `marrowgate-server` in a process of its own, on any free port.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& database) {
        const auto program = std::filesystem::canonical("/proc/self/exe").parent_path() / "marrowgate-server";
        const std::string command =
            "echo $$; exec '" + program.string() + "' --port 0 --db '" + database.string() + "'";
        output.reset(popen(command.c_str(), "r"));
        // The read blocks until the server has announced the port it got for `--port 0`, so
        // requests can follow at once.
        EXPECT_EQ(std::fscanf(output.get(), "%d Listening on http://127.0.0.1:%d", &pid, &port), 2);
    }
    ~ServerProcess() {
        if (output) stop(SIGKILL);
    }

    /// Gives the wait status.
    int stop(int signal) {
        if (pid > 0) kill(pid, signal);
        // Releasing leaves the pointer null, so the destructor does not close a pipe that was
        // already closed here.
        return pclose(output.release());
    }

    int port = 0;

private:
    int pid = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> output{nullptr, pclose};
};

TEST_F(ServerLifetime, EveryAcknowledgedWriteSurvivesAKillInMidStream) {
    constexpr std::size_t WritesBeforeKill = 200;
    const std::filesystem::path database = folder / "new folder/server.db";
    std::mutex mutex;
    std::set<std::string> acknowledged;
    std::atomic<int> sent = 0;
    ServerProcess doomed(database);
    const auto registerUntilDown = [&] {
        for (;;) {
            // Each from a player of their own, as one address may make only a few accounts.
            const std::string player = "127.0.1." + std::to_string(1 + sent++ % 250);
            const Response response = httpPost(doomed.port, "/Marrowgate/user/register", {{"appVer", "1"}}, player);
            // The loop's one way out: it relies on a request to a dead server giving a status
            // other than 200.
            if (response.status != 200) return;
            const std::scoped_lock lock(mutex);
            acknowledged.insert(Json::parse(response.body)["generateId"].get<std::string>());
            // Stopping under the lock holds back threads whose answers have already arrived; each
            // of the other seven may still add one id afterwards, so the set can end at 200 to
            // 207.
            if (acknowledged.size() == WritesBeforeKill) doomed.stop(SIGKILL);
        }
    };
    {
        // The threads join at the end of this block, after which the set can be read without the
        // lock.
        std::array<std::jthread, 8> players;
        for (std::jthread& player : players) player = std::jthread(registerUntilDown);
    }
    ASSERT_GE(acknowledged.size(), WritesBeforeKill);

    ServerProcess restarted(database);
    for (const std::string& id : acknowledged) {
        EXPECT_EQ(httpPost(restarted.port, "/Marrowgate/user/login", {{"generateId", id}}).status, 200);
    }
    const Response presents =
        httpPost(restarted.port, "/Marrowgate/present/requestPresentList", {{"device_id", *acknowledged.begin()}});
    EXPECT_EQ(Json::parse(presents.body)["list"].size(), 1) << "the seed must not run again";
    // A wait status of 0 means a normal exit with code 0; death by the signal itself would give
    // another value.
    EXPECT_EQ(restarted.stop(SIGTERM), 0);
}

TEST_F(ServerLifetime, SilentConnectionsDoNotKeepOthersWaitingAndAreClosedOnStopping) {
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(std::uint16_t(server->port())), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(silent, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(older("main/loadServerTime")["serverTime"], "2026-01-07T09:00:00");
    char byte = 0;
    // Without waiting, -1 means that nothing has come yet, whereas a closed connection would give
    // 0.
    EXPECT_EQ(recv(silent, &byte, 1, MSG_DONTWAIT), -1) << "still open";

    server.reset();

    EXPECT_EQ(recv(silent, &byte, 1, 0), 0);
    close(silent);
}

TEST_F(ServerLifetime, StoppingRightAfterStartingFreesThePort) {
    const int port = server->port();
    // The old server is destroyed before the next is built in its place, so each round must bind
    // the port that has just been given up.
    for (int round = 0; round < 50; ++round) server.emplace(LocalServer::Options{.assetsFolder = folder, .port = port});
    EXPECT_EQ(server->url(), "http://127.0.0.1:" + std::to_string(port));
}

TEST_F(ServerLifetime, ATakenPortOrAForeignFileIsReportedAndLeftAlone) {
    EXPECT_THROW(LocalServer({.assetsFolder = folder, .port = server->port()}), std::runtime_error);

    const std::string letter(4096, 'x');
    ASSERT_TRUE(Files::write(folder / "letter", letter));
    EXPECT_THROW(LocalServer({.databaseFile = folder / "letter", .assetsFolder = folder}),
                 LocalServer::DamagedDatabase);
    EXPECT_EQ(Files::read(folder / "letter"), letter);
    std::filesystem::create_directories(folder / "drawer" / "inside");
    EXPECT_THROW(LocalServer({.databaseFile = folder / "drawer", .assetsFolder = folder}),
                 LocalServer::DamagedDatabase);
    EXPECT_TRUE(std::filesystem::exists(folder / "drawer" / "inside"));
}

TEST_F(ServerLifetime, AServerStartedShortOfFilesSaysSoAndEndsWithStatusOne) {
    const auto program = std::filesystem::canonical("/proc/self/exe").parent_path() / "marrowgate-server";
    // From too few for the database to a limit at which it listens: each start short of files ends at once, saying why.
    int toldTooMany = 0;
    for (int files = 3; files < 64; ++files) {
        // The shell names itself, then becomes `timeout`, which passes a SIGTERM on to the server.
        const std::string command = "echo $$; exec timeout -s KILL 20 prlimit --nofile=" + std::to_string(files) + ":" +
                                    std::to_string(files) + " '" + program.string() + "' --port 0 --db '" +
                                    (folder / ("short" + std::to_string(files) + ".db")).string() + "' 2>&1";
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> output(popen(command.c_str(), "r"), pclose);
        std::array<char, 256> line{};
        ASSERT_TRUE(std::fgets(line.data(), int(line.size()), output.get()));
        const pid_t waiter = std::stoi(line.data());
        std::string said;
        while (std::fgets(line.data(), int(line.size()), output.get())) {
            said += line.data();
            if (said.find("Listening on") != std::string::npos) break;
        }
        if (said.find("Listening on") != std::string::npos) {
            kill(waiter, SIGTERM);
            pclose(output.release());
            ASSERT_GT(files, 3) << "a limit too low for the database is not tried";
            break;
        }
        const int status = pclose(output.release());
        // Too few for the system to load the program at all, as with what a test runner leaves open.
        if (said.find("error while loading shared libraries") != std::string::npos) continue;
        EXPECT_TRUE(WIFEXITED(status)) << files << " files: " << said;
        EXPECT_EQ(WEXITSTATUS(status), 1) << files << " files: " << said;
        EXPECT_NE(said.find("marrowgate-server: "), std::string::npos) << files << " files: " << said;
        if (said.find("Too many open files") != std::string::npos) ++toldTooMany;
    }
    EXPECT_GT(toldTooMany, 0) << "no start short of files said why";
}

}  // namespace
