/*
 * Checks that the problem file survives a round trip and is refused whole for one bad row, then
 * that the stage manager switches tables only when DifficulteChange is called. The current
 * difficulty is a global that the manager reads at that call.
 */
#include "catalogue/stage_manager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string header = "difficulty,id,startTurn,te_num,kifu\n";
const std::string smallFile = header + "Easy,1,0,1,7776FU\nEasy,2,1,1,2726FU\nHard,3,2,5,7776FU3334FU\n";

TEST(ProblemFile, ReadsBackWhatItWrites) {
    const auto tables = ProblemFile::parse(smallFile);
    ASSERT_TRUE(tables);
    EXPECT_EQ((*tables)[2].at(0), (TumeshogiData{3, 2, 5, "7776FU3334FU"}));
    EXPECT_EQ(ProblemFile::format(*tables), smallFile);
}

TEST(ProblemFile, OneBadRowRefusesTheFile) {
    EXPECT_FALSE(ProblemFile::parse(""));
    // In turn: an unknown difficulty, a number with a stray letter, a negative turn, a missing
    // column, a move cut short and a start turn of 2.
    for (const char* row : {"Simple,1,0,1,7776FU", "Easy,1x,0,1,7776FU", "Easy,1,-1,1,7776FU", "Easy,1,0",
                            "Easy,1,0,1,7776F", "Easy,1,2,1,7776FU"}) {
        EXPECT_FALSE(ProblemFile::parse(smallFile + row)) << row;
    }
}

TEST(StageManager, TheCurrentTableFollowsTheDifficultyOnRequest) {
    StageManager stages(ProblemFile::parse(smallFile).value());
    EXPECT_EQ(stages.STAGE_MAX(), 0);

    currentDifficulty = Difficulty::Hard;
    stages.DifficulteChange();
    EXPECT_EQ(stages.stageData.data(), stages.stageDataHard.data());

    currentDifficulty = static_cast<Difficulty>(9);
    // The current table stays Hard's, with its 1 row, while a direct lookup falls back to Easy's.
    stages.DifficulteChange();
    EXPECT_EQ(stages.GetStageDirect(currentDifficulty).data(), stages.stageDataEasy.data());
    EXPECT_EQ(stages.STAGE_MAX(), 1);

    currentDifficulty = Difficulty::Easy;
    stages.DifficulteChange();
    EXPECT_EQ(stages.STAGE_MAX(), 2);
}

}  // namespace
