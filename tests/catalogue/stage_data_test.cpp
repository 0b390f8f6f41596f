/*
 * Replays the sample game records and checks the mates they list against the mate search, then
 * checks that mining a record yields just the mate that ends its game. Moves alternate from side
 * 0, so the parity of a move's index gives the side that plays it.
 */
#include "catalogue/stage_data.h"

#include <gtest/gtest.h>

#include "engine/devtools/checkmate_filter.h"
#include "engine/mate/checkmate_explorer.h"

namespace {

TEST(SampleRecords, EveryListedMateIsInTheGameAndOfItsListedLength) {
    for (const KifuData& record : StageData::KifuStageData()) {
        ASSERT_EQ(record.kifu.size(), 133u);
        ASSERT_FALSE(record.checkmateStartIntList.empty());
        for (std::size_t entry = 0; entry < record.checkmateStartIntList.size(); ++entry) {
            // The two lists are parallel: one index gives a mate's start and its depth.
            const int start = record.checkmateStartIntList[entry];
            const int depth = record.checkmateDepthIntList[entry];
            ASSERT_LT(start, std::ssize(record.kifu));
            Kyokumen position;
            position.InitLayout();
            for (int move = 0; move < start; ++move) position.Move(move % 2, record.kifu[move]);
            CheckmateExplorer explorer;
            EXPECT_EQ(explorer.ComputeCheckmate(start % 2, position, depth), depth) << record.id << " after " << start;
        }
    }
}

TEST(SampleRecords, MiningWalksToTheMateThatEndsTheGame) {
    for (const KifuData& record : StageData::KifuStageData()) {
        const auto mates = CheckmateFilter::Extract(record, false);
        ASSERT_EQ(mates.size(), 1u);
        // Of 133 moves, 132 are played when only the last is left: a mate of depth 1.
        EXPECT_EQ(std::tuple(mates[0].gameID, mates[0].startMoveCount, mates[0].checkmateDepth),
                  std::tuple(record.id, 132, 1));
    }
}

}  // namespace
