#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "localserver/core/http_listener.h"
#include "localserver/core/open_files.h"
#include "tests/localserver/raw_connection.h"

using namespace std::chrono_literals;
using testing::StartsWith;

namespace {

/// Set in the process that serves for `FileLimit` under a low limit of open files.
constexpr const char* ServingVariable = "MARROWGATE_SERVE_UNDER_FILE_LIMIT";

/// Larger than what the systems of both ends hold of a connection, so that it is in progress while it is read slowly.
constexpr std::size_t LargeAnswer = 1024 * 1024;

/// This test program again, in a process of its own that may open `files` files at most, and serves there.
class ServingProcess {
public:
    explicit ServingProcess(int files) {
        const auto program = std::filesystem::canonical("/proc/self/exe");
        const std::string command = "echo $$; " + std::string(ServingVariable) +
                                    "=1 exec prlimit --nofile=" + std::to_string(files) + ":" + std::to_string(files) +
                                    " '" + program.string() +
                                    "' --gtest_filter=FileLimit.ServesUnderItsLimitForTheTestThatStartedIt";
        output.reset(popen(command.c_str(), "r"));
        EXPECT_EQ(std::fscanf(output.get(), "%d", &pid), 1);
        // After what the test framework says of its own.
        for (std::array<char, 256> line{}; port == 0 && std::fgets(line.data(), int(line.size()), output.get());)
            std::sscanf(line.data(), "serving on port %d", &port);
    }
    ~ServingProcess() {
        if (pid > 0) kill(pid, SIGKILL);
    }

    int port = 0;

private:
    int pid = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> output{nullptr, pclose};
};

TEST(FileLimit, ServesUnderItsLimitForTheTestThatStartedIt) {
    if (std::getenv(ServingVariable) == nullptr) GTEST_SKIP() << "serves only for the test below";
    const Backend::HttpListener listener("127.0.0.1", 0, {}, [](const Backend::HttpRequest& request) {
        if (request.path == "/large") return Backend::HttpReply{Backend::HttpStatus::Ok, std::string(LargeAnswer, 'x')};
        return Backend::HttpReply{Backend::HttpStatus::Ok, "{}"};
    });
    std::cout << "serving on port " << listener.port() << std::endl;
    for (;;) std::this_thread::sleep_for(1h);
}

/// Reads the whole answer slowly, opening `each` more idle connections of the crowd after each piece.
std::size_t readSlowly(const RawConnection& player, std::vector<std::unique_ptr<RawConnection>>& crowd, int port,
                       int each) {
    std::size_t read = 0;
    for (std::string piece; !(piece = player.next()).empty();) {
        read += piece.size();
        for (int index = 0; index < each; ++index) crowd.push_back(std::make_unique<RawConnection>(port, "127.0.0.2"));
        std::this_thread::sleep_for(1ms);
    }
    return read;
}

TEST(FileLimit, OneAddresssIdleCrowdUnderADefaultLimitOfFilesCutsNoOtherPlayersAnswer) {
    // This process keeps the crowd's end of each connection.
    Backend::raiseOpenFileLimit();
    const ServingProcess server(1024);
    ASSERT_GT(server.port, 0);
    std::vector<std::unique_ptr<RawConnection>> crowd;
    for (int index = 0; index < 1000; ++index)
        crowd.push_back(std::make_unique<RawConnection>(server.port, "127.0.0.2"));
    for (int round = 0; round < 3; ++round) {
        RawConnection player(server.port);
        EXPECT_TRUE(player.send("GET /large HTTP/1.1\r\n\r\n"));
        EXPECT_GT(readSlowly(player, crowd, server.port, 2), LargeAnswer) << round;
    }
}

}  // namespace
