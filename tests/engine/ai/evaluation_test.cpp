/*
 * Checks the evaluation against slower or hand-worked answers: move scores against a plain count
 * over the board, material sums and capture exchanges against piece values, and the noise against
 * its range. The last tests cover the source of the weights and the file they are written to.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/ai/ai1.h"
#include "engine/core/kyokumen_util.h"
#include "tests/engine/positions.h"
#include "tests/engine/test_files.h"

namespace {

int plainLayoutScore(const Kyokumen& k) {
    using namespace KyokumenUtil;
    const auto weight = [](KOMAINF koma, Pos king, Pos square) {
        // The table holds 81 * 81 = 6561 weights for each piece, by king square and then piece
        // square. Piece 1 with king 2 and square 3 is at 6561 + 162 + 3 = 6726.
        return KP::kp()[PieceValues::komaDictionary[koma] * 6561 + Pos2Idx(king) * 81 + Pos2Idx(square)];
    };
    int score = 0;
    for (const Pos square : allSquares) {
        score += weight(k.Board[square], FindKoma(OU, k), square);
        // The same table serves the other side once the owner is swapped and the board turned
        // round, so its share is subtracted.
        score -= weight(SwitchOwner(k.Board[square]), ReversePos(FindKoma(EOU, k)), ReversePos(square));
    }
    return score;
}

TEST(Evaluation, ScoringAMoveEqualsScoringThePositionAfterIt) {
    for (const auto& [position, sengo] : randomGame(11, 200)) {
        const MoveScorer scorer(position, KP::kp());
        ASSERT_EQ(layoutScore(position, KP::kp()), plainLayoutScore(position));
        for (const Te& te : position.legalMoves(sengo)) {
            Kyokumen after = position;
            after.Move(sengo, te);
            ASSERT_EQ(scorer.scoreAfter(te), materialScore(after) + plainLayoutScore(after)) << te.PrintData();

            // A scorer that takes its sums from the parent scores the replies as one that counts them afresh.
            const std::optional<ScoreTerms> terms = scorer.termsAfter(te);
            // Not every move yields terms to hand on; those that do not have only the check above.
            if (!terms) continue;
            const MoveScorer fresh(after, KP::kp());
            const MoveScorer handedOn(after, KP::kp(), *terms);
            for (const Te& reply : after.legalMoves(1 - sengo)) {
                ASSERT_EQ(handedOn.scoreAfter(reply), fresh.scoreAfter(reply)) << te.PrintData() << reply.PrintData();
            }
        }
    }
}

TEST(Evaluation, WithoutAKingOnlyMaterialCounts) {
    AI1 player;
    player.Init(0, 0);
    // Seen from side 1: its promoted silver and the rook in its hand, less the opponent's pawn on
    // the board and the pawn in hand, which counts for more.
    EXPECT_EQ(player.Evaluate(1, positionOf("9/9/4+s4/9/9/9/4P4/9/9 b Pr")), 495 + 770 - 87 - 104);
}

TEST(Evaluation, IsNoisyUpToTheTenthMove) {
    struct : GameTurnSource {
        int moves = 10;
        int GetFullGameTurn() const override { return moves; }
    } game;
    AI1 player;
    player.Init(1, 0);
    const auto scores = [&] {
        std::set<int> seen;
        for (int draw = 0; draw < 2000; ++draw) seen.insert(player.Evaluate(0, Kyokumen::startPosition(), &game));
        return seen;
    };
    // A fixed seed makes the draws repeatable, and 2000 of them leave ample room for all 41 values
    // from -20 to 20 to turn up.
    Random::seed(1);
    EXPECT_THAT(scores(), testing::AllOf(testing::SizeIs(41), testing::IsSupersetOf({-20, 20})));
    // The lambda holds game by reference, so the next call sees move 11, where the bare score of 0
    // remains.
    game.moves = 11;
    EXPECT_EQ(scores(), std::set{0});
}

TEST(CaptureExchange, CountsWhatCanBeWonBackOnTheSquare) {
    const struct {
        std::string_view sfen;
        std::string_view move;
        // What follows the move, from the mover's view, without the piece it took itself. In the
        // first case the gold retakes the rook, -642; in the last a pawn takes the gold and the
        // lance takes that pawn, -444 + 87 = -357.
        int value;
    } cases[] = {
        {"9/9/9/4g4/4p4/9/9/4R4/9 b -", "5h5e", -642},
        {"9/9/9/4g4/9/9/9/4R4/9 b -", "5h5e", 0},             // nothing was taken
        {"9/9/9/4g4/4p4/3SP4/9/9/9 b -", "5f5e", 0},          // the gold would be lost
        {"9/1b7/9/3N5/4p4/4P4/9/9/9 b -", "5f5e", 0},         // the bishop is blocked
        {"9/1b7/9/9/4p4/4P4/9/9/9 b -", "5f5e", -87},         //
        {"9/9/9/9/9/4s4/4p4/4G4/9 b -", "5h5g", -444 - 126},  // the silver promotes
        {"9/9/9/3rp4/4s4/4G4/9/9/4L4 b -", "5f5e", -444 + 87},
    };
    for (const auto& [sfen, move, value] : cases) {
        Kyokumen position = positionOf(sfen);
        Te te = moveOf(position, 0, move);
        // Move returns the piece taken, which has to be in the move before the search gets it.
        te.capure = position.Move(0, te);
        EXPECT_EQ(CaptureExchange::qSearch(4, position, te), value) << sfen;
    }
}

TEST(ParameterFileHandler, ATextSwitchesTheShippedWeightsOn) {
    // The text holds no numbers, so the values read can only be the built-in ones.
    ParameterFileHandler handler("any");
    std::vector<int> values;
    while (const auto value = handler.ParseNextValue()) values.push_back(*value);
    EXPECT_TRUE(std::ranges::equal(values, KP::kp()));
    EXPECT_FALSE(ParameterFileHandler("").ParseNextValue());
}

TEST(ParameterFileHandler, ReplacesItsOutputFileOrReportsThatItCannot) {
    const ScratchFolder folder;
    const CapturedLog log;
    ParameterFileHandler handler("any");
    // The second round must replace the first one's 100, not append to it.
    for (const int value : {100, -2}) {
        handler.ConfigureForOutput(folder.path / "weights.txt");
        handler.OutputValue(value);
        EXPECT_TRUE(handler.FinishOutput());
    }
    EXPECT_EQ(Files::read(folder.path / "weights.txt"), "-2\n");
    EXPECT_FALSE(handler.ParseNextValue());

    // A path below a regular file cannot be created. The failure shows in FinishOutput, and the
    // single log line proves that the two good rounds reported nothing.
    handler.ConfigureForOutput(folder.path / "weights.txt/below_a_file");
    EXPECT_FALSE(handler.FinishOutput());
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::StartsWith("Cannot write")));
}

}  // namespace
