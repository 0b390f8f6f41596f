/*
 * Runs the same debug calls once with the debug switch on and once with it off, and expects only
 * the first round to reach the redirected system log and pause the world.
 */
#include <gmock/gmock.h>

#include "runtime/log.h"
#include "tests/support/world_test.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;
using DebugLog = WorldTest;

TEST_F(DebugLog, WritesAndPausesOnlyInADebugRun) {
    std::vector<std::string> lines;
    SystemLog::redirect([&lines](SystemLog::Level, std::string_view line) { lines.emplace_back(line); });
    for (const bool debug : {true, false}) {
        Debug::isDebugBuild = debug;
        Debug::LogError("lost", World::create("Board"));
        Debug::DrawRay({1, 0, 0}, {0, 2, 0});
        Debug::Break();
        EXPECT_EQ(World::paused(), debug);
        // Without this, the pause from the debug round would still stand when the second round
        // expects none.
        World::resume();
    }
    SystemLog::redirect({});
    // DrawRay takes a start and a direction, so (1, 0, 0) along (0, 2, 0) is logged as ending at
    // (1, 2, 0).
    EXPECT_THAT(lines, ElementsAre("lost (Board)", StartsWith("line (1, 0, 0) to (1, 2, 0)")));
}

}  // namespace
