/*
 * Runs the server program with real command lines and judges it from outside, by its exit status
 * and by the text it prints. Help ends with status 0, a mistake in the arguments with 2, and a
 * port that cannot be listened on with 1, so a caller can tell them apart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/program_answer.h"

namespace {

TEST(ServerCommandLine, HelpIsAskedForEitherWayAndAMistakeGetsTheUsageToo) {
    for (const auto& [arguments, status, start] : std::vector<std::tuple<std::string, int, std::string>>{
             {"-h", 0, "Usage: marrowgate-server"},
             {"--help", 0, "Usage: marrowgate-server"},
             {"--prot 9000", 2, "marrowgate-server: unknown option --prot\n\nUsage: marrowgate-server"},
             {"--port", 2, "marrowgate-server: --port needs a value\n\nUsage: marrowgate-server"},
         }) {
        const ProgramAnswer answer = answerOf("marrowgate-server", arguments);
        EXPECT_EQ(answer.status, status) << arguments;
        EXPECT_THAT(answer.said, testing::StartsWith(start)) << arguments;
        EXPECT_THAT(answer.said, testing::HasSubstr("--port N")) << arguments;
    }
}

TEST(ServerCommandLine, AnAddressInUseIsNamedWithWhatToDoAboutIt) {
    const int taken = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free port, which getsockname then writes back into address; a
    // fixed number could already be in use where the test runs.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(taken, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(listen(taken, 1), 0);
    ASSERT_EQ(getsockname(taken, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const std::string port = std::to_string(ntohs(address.sin_port));
    const auto folder = std::filesystem::temp_directory_path() / ("server-command-line-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);

    // The socket above stays open and listening until the program has answered, or the port would
    // be free again.
    const ProgramAnswer answer =
        answerOf("marrowgate-server", "--port " + port + " --db '" + (folder / "db").string() + "'");
    EXPECT_EQ(answer.status, 1);
    EXPECT_THAT(answer.said, testing::StartsWith("marrowgate-server: cannot listen on 127.0.0.1 port " + port));
    EXPECT_THAT(answer.said, testing::HasSubstr("--port 0 any free one"));
    close(taken);
    std::filesystem::remove_all(folder);
}

}  // namespace
