#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

}  // namespace
