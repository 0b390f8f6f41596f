/*
 * Checks the learning player and the tuner that adjusts its weights from recorded games. The
 * fixture places the player in a test world with a scratch output folder; `addTuner` adds the key
 * generator, the recorded games and the tuner, lets a step pass and only then hands the player
 * over. The tests run passes directly or let the driver do so, then look at weights, move order or
 * written files.
 */
#include <gmock/gmock.h>

#include "engine/ai/evaluation.h"
#include "engine/devtools/learning/learning_manager.h"
#include "tests/engine/positions.h"
#include "tests/engine/test_files.h"
#include "tests/support/world_test.h"

namespace {

const Kyokumen start = Kyokumen::startPosition();

class Learning : public WorldTest {
protected:
    // Runs once the members below exist, and sends the output to a folder that is not there yet,
    // so a test can tell whether anything was written.
    Learning() { player.outputFolder = folder.path / "weights"; }

    ParameterTuner& addTuner(std::string games) {
        World::add<ZobristHashKeyGen>();
        World::add<NeighborHolder>(std::move(games));
        ParameterTuner& tuner = World::add<ParameterTuner>();
        step();
        tuner.Init(player);
        return tuner;
    }

    ScratchFolder folder;
    AIforLearning& player = World::add<AIforLearning>();
};

TEST_F(Learning, ThePlayerStartsOutLikeTheAlphaBetaPlayer) {
    player.inputFileKKP = "any";
    player.Init(0, 1);
    for (const auto& [position, sengo] : randomGame(2, 80)) {
        ASSERT_EQ(player.EvaluateLayout(position), layoutScore(position, KP::kp()));
    }
    EXPECT_EQ(SfenUtil::moveText(player.thinkNow(positionOf("k3r4/9/9/9/4B4/9/9/9/8K w -")).move), "5a5e");

    const Choice before = player.GetChoice();
    // Side 1 is mated: the guarded gold takes every square from its king. The result is the lowest
    // score, and the earlier choice must survive.
    EXPECT_EQ(player.DetermineMove(1, positionOf("4k4/4G4/4P4/9/9/9/9/9/K8 w -"), 1), -AIBase::INFINITE);
    EXPECT_TRUE(player.bestFlow[0].isEmpty());
    EXPECT_EQ(player.GetChoice(), before);
}

// A piece counts for its owner, so side 1's weight is subtracted: 5 - 30. For side 1 the squares
// are turned round, as 80 minus the index: the kings on 76 and 0 are looked up as 4 and 80.
TEST_F(Learning, KkpWeighsAPieceFromItsOwnersSide) {
    player.inputFileKP.clear();
    player.Init(0, 0);
    player.KKP[kkpIndex(9, 0, 76, 40)] = 5;
    player.KKP[kkpIndex(6, 4, 80, 9)] = 30;
    EXPECT_EQ(player.EvaluateLayout(positionOf("4k4/8+b/9/9/4+B4/9/9/9/K8 b -")), 5 - 30);
}

TEST_F(Learning, MovesAreOrderedForSideZeroWhoeverMoves) {
    player.Init(0, 0);
    Kyokumen position = positionOf("k3r4/9/9/9/4B4/9/9/9/8K w -");
    position.Board[position.kingOf(1)] = EMPTY;
    TeBuffer moves;
    int count = 0;
    ASSERT_TRUE(player.CalculateNeighbors(1, position, moves, count));
    // Taking the bishop is side 1's best move and thus the worst for side 0, which puts it last.
    // The caller must not read the list as ordered for the mover.
    EXPECT_EQ(SfenUtil::moveText(moves[count - 1]), "5a5e");
}

TEST_F(Learning, WithoutGamesAPassOnlyDecaysTheWeights) {
    ParameterTuner& tuner = addTuner("");
    tuner.startRoutine(tuner.StartTuning(0.7f, 0.000625f));
    // With nothing to learn from, one pass multiplies the weight by 1 - 0.7 * 0.000625 =
    // 0.9995625.
    EXPECT_FLOAT_EQ(player.KP[kpIndex(5, 4, 11)], 129 * 0.9995625f);
}

TEST_F(Learning, TuningTeachesTheRecordedMovesOfBothSides) {
    player.inputFileKP.clear();
    ParameterTuner& tuner = addTuner("5756FU1112KY7776FU\n");
    for (int pass = 0; pass < 3; ++pass) tuner.startRoutine(tuner.StartTuning(0.7f, 0.000625f));

    // Both sides share the weights, so side 0 learns the mirror image of side 1's lance move too.
    Kyokumen position = start;
    TeBuffer moves;
    int count = 0;
    player.CalculateOrderedNeighbors(0, position, moves, count);
    // Either order will do, as the two learned moves need only lead the list. The third recorded
    // move belongs to a later position and is not expected here.
    EXPECT_THAT(textOf({moves[0], moves[1]}), testing::AnyOf("5g5f 9i9h", "9i9h 5g5f"));
    EXPECT_GT(player.KKP[kkpIndex(1, 4, 76, KyokumenUtil::Pos2Idx(4, 5))], 0);
}

TEST_F(Learning, WeightsAreWrittenCutTowardZero) {
    player.Init(0, 0);
    player.KP[0] = 12.9f;
    player.KP[1] = -12.9f;
    ASSERT_TRUE(player.OutputKPValues());
    // Cutting drops the fraction on both sides of zero; rounding down would have given -13 for the
    // second weight.
    EXPECT_THAT(Files::read(player.outputFolder / "output_kp.txt").value(), testing::StartsWith("12\n-12\n0\n"));
}

TEST_F(Learning, TheDriverWritesBothFilesAfterTheTwentiethPass) {
    const CapturedLog log;
    addTuner("");
    World::add<LearningManager>(player);
    wait(37);
    // Output before the twentieth pass would already have created the folder.
    EXPECT_FALSE(std::filesystem::exists(player.outputFolder));

    wait(2);
    EXPECT_THAT(log.lines, testing::ElementsAre("loopCnt: 20"));
    EXPECT_EQ(std::ranges::count(Files::read(player.outputFolder / "output_kp.txt").value(), '\n'), 137'781);
    // No games means that these weights stay zero, and each takes two bytes, a digit and a line
    // break.
    EXPECT_EQ(std::filesystem::file_size(player.outputFolder / "output_kkp.txt"), 2 * 5'845'851U);
}

}  // namespace
