#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

struct Answer {
    int status;
    std::string out;
};

/// Runs `marrowgate-server` with `arguments` and standard error joined to standard output.
Answer serverAnswer(const std::string& arguments) {
    const auto program = std::filesystem::canonical("/proc/self/exe").parent_path() / "marrowgate-server";
    const std::string command = "'" + program.string() + "' " + arguments + " 2>&1";
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    for (int letter; (letter = std::fgetc(pipe.get())) != EOF;) out += static_cast<char>(letter);
    const int status = pclose(pipe.release());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(ServerCommandLine, HelpIsAskedForEitherWayAndAMistakeGetsTheUsageToo) {
    for (const auto& [arguments, status, start] : std::vector<std::tuple<std::string, int, std::string>>{
             {"-h", 0, "Usage: marrowgate-server"},
             {"--help", 0, "Usage: marrowgate-server"},
             {"--prot 9000", 2, "marrowgate-server: unknown option --prot\n\nUsage: marrowgate-server"},
             {"--port", 2, "marrowgate-server: --port needs a value\n\nUsage: marrowgate-server"},
         }) {
        const Answer answer = serverAnswer(arguments);
        EXPECT_EQ(answer.status, status) << arguments;
        EXPECT_THAT(answer.out, testing::StartsWith(start)) << arguments;
        EXPECT_THAT(answer.out, testing::HasSubstr("--port N")) << arguments;
    }
}

}  // namespace
