/*
 * Checks the tools that find mates in recorded games, choose one per game and write the findings
 * to a file. All of them work on games from `gameWithMates`, whose length and mates follow from
 * the number of rounds. The analyzer turns a game into a mate list, the filter picks from such a
 * list, and the harness writes one line for each game.
 */
#include <gmock/gmock.h>

#include "engine/core/move_string.h"
#include "engine/devtools/checkmate_analyze_tester.h"
#include "engine/devtools/checkmate_analyzer.h"
#include "engine/devtools/checkmate_filter.h"
#include "tests/engine/test_files.h"
#include "tests/support/world_test.h"

namespace {

/// The tools do not ask how pieces move, so a few leaps leave side 0 a mate in one at every turn from move 6 on.
/// It then idles for `rounds` of four moves, and mates.
std::string gameWithMates(int rounds) {
    std::string game = "5753TO6114KI4943KI4124KI6963KI8294HI1716FU9495HI";
    for (int round = 0; round < rounds; ++round) game += "2838HI9112KY3828HI1291KY";
    return game + "5352TO";
}

TEST(CheckmateAnalyzer, ListsTheLatestOfEquallyDeepMates) {
    // Two rounds put the final move at 18. Side 0 could have mated at each of its turns from 6 on,
    // and the list holds the last three before the end, each as number, start and depth: 16, 14,
    // 12.
    EXPECT_EQ(CheckmateAnalyzer::AnalyzeKifuData(gameWithMates(2)), "1_16_1_2_14_1_3_12_1");
    EXPECT_EQ(CheckmateAnalyzer::AnalyzeKifuData("7776FU3334FU"), "");
    // Depth goes before lateness: a mate of depth 3 at move 40 sorts ahead of one of depth 1 at
    // move 90.
    EXPECT_LT(CheckmateAnalyzer::CompareInfo({40, 3}, {90, 1}), 0);
}

TEST(CheckmateFilter, KeepsTheFirstMateThatPassesOrElseTheFirst) {
    const KifuData game{.id = 7, .kifu = MoveString::StringToKifu(gameWithMates(13)).value()};
    // The game has 10 + 13 * 4 + 1 = 63 moves. Neither 40 nor 54 passes, so the first is kept;
    // once 56 is listed it is taken instead, and 60 after it is ignored.
    const std::pair<std::string_view, std::vector<int>> cases[] = {
        {"", {}},
        {"1_0_1,2_60_1", {}},
        {"1_40_1,2_54_1", {40}},
        {"1_40_1,2_56_1,3_60_1", {56}},
        {"1_40_1,2_41_1,3_60_1", {40}},
        {"1_58_0,2_58_1,3_99_1", {58}},
    };
    for (const auto& [list, starts] : cases) {
        std::vector<int> kept;
        for (const auto& info : CheckmateFilter::Extract(game.withCheckmates(list).value(), false)) {
            kept.push_back(info.startMoveCount);
        }
        EXPECT_EQ(kept, starts) << list;
    }

    auto info = CheckmateFilter::Extract(game.withCheckmates("1_60_3").value(), false).at(0);
    EXPECT_THAT(info, testing::FieldsAre(7, 3, 3, 60, 0, 0, 61, 0, 0, 0, 1));
    // Start 60 is even, so side 0 is to move. With the flag set, a mate by side 1 is refused;
    // without it the turn does not matter.
    EXPECT_TRUE(CheckmateFilter::FilterCheckmate(info, true));
    info.playerTurn = 1;
    EXPECT_FALSE(CheckmateFilter::FilterCheckmate(info, true));
    EXPECT_TRUE(CheckmateFilter::FilterCheckmate(info, false));
}

using AnalyzerHarness = WorldTest;

TEST_F(AnalyzerHarness, WritesALineAFrameToAFreshFile) {
    const ScratchFolder folder;
    // The old content has to vanish, which shows that the harness does not append to an earlier
    // run's file.
    ASSERT_TRUE(Files::write(CheckmateAnalyzeTester::outputFile(), "stale\n"));
    CheckmateAnalyzeTester& harness = World::add<CheckmateAnalyzeTester>();
    step();
    EXPECT_EQ(harness.kifuStrings.size(), 1000U);

    // Swaps the loaded games for two short ones before the first result is written.
    harness.kifuStrings = {"7776FU", gameWithMates(0)};
    harness.Test();
    EXPECT_EQ(Files::read(CheckmateAnalyzeTester::outputFile()), "None\n");
    // Two steps with one game left add a single line, so running past the last game writes
    // nothing.
    step(2);
    EXPECT_EQ(Files::read(CheckmateAnalyzeTester::outputFile()), "None\n1_8_1_2_6_1\n");
}

}  // namespace
