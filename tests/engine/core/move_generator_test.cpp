/*
 * Tests move generation against known leaf counts, against a plain reference generator on random
 * games, and on small positions with their moves written out. Vectors are compared element by
 * element, so the order of moves matters as much as the set. The remaining tests cover the pin
 * table, the fixed-size buffer and the per-piece listing that ignores pins.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/game_program.h"
#include "engine/core/perft.h"
#include "tests/engine/core/reference_generator.h"
#include "tests/engine/positions.h"

namespace {

using testing::HasSubstr;
using testing::Not;

TEST(MoveGenerator, GivesThePublishedCounts) {
    const struct {
        std::string_view sfen;
        int sengo;
        std::vector<std::uint64_t> leaves;
    } cases[] = {
        {"lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL b - 1", 0, {30, 900, 25470, 719731, 19861490}},
        {"l6nl/5+P1gk/2np1S3/p1p4Pp/3P2Sp1/1PPb2P1P/P5GS1/R8/LN4bKL w RGgsn5p 1", 1, {207, 28684, 4809015}},
        {"R8/2K1S1SSk/4B4/9/9/9/9/9/1L1L1L3 b RBGSNLP3g3n17p 1", 0, {593, 105677, 53393368}},
    };
    for (const auto& [sfen, sengo, leaves] : cases) {
        Kyokumen position = positionOf(sfen);
        for (int depth = 1; depth <= std::ssize(leaves); ++depth) {
            EXPECT_EQ(perft(position, sengo, depth), leaves[depth - 1]) << sfen << " at depth " << depth;
        }
        // perft works on the caller's position, so every move it plays must have been taken back
        // by the time it returns.
        EXPECT_EQ(position, positionOf(sfen));
    }
}

// Compares legal moves, checking pieces and checking moves with the reference for one side. ASSERT
// macros leave only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
void expectAgreement(const Kyokumen& position, int side) {
    SCOPED_TRACE(SfenUtil::Kyokumen2Sfen(position, side));
    const std::vector<Te> legal = Reference::legalMoves(position, side);
    ASSERT_EQ(position.legalMoves(side), legal);
    ASSERT_EQ(position.hasLegalMove(side), !legal.empty());

    std::vector<Pos> checkers;
    for (const Te& check : position.GetOute(side, position.kingOf(side))) checkers.push_back(check._from);
    ASSERT_EQ(checkers, Reference::checkers(position, side));

    std::vector<Te> checks;
    // The move is a copy because the captured piece, known only once Move returns it, is stored in
    // it; Back needs that piece to restore the board.
    for (Te te : legal) {
        Kyokumen after = position;
        te.capure = after.Move(side, te);
        if (!Reference::checkers(after, 1 - side).empty()) checks.push_back(te);
        after.Back(side, te);
        ASSERT_EQ(after, position);
    }
    const std::vector<Te> generated = position.MakeOute(side);
    ASSERT_EQ(generated, checks);
    // Captured pieces are compared separately, so the test does not depend on whether == on moves
    // looks at them.
    ASSERT_TRUE(std::ranges::equal(generated, checks, {}, &Te::capure, &Te::capure));
}

class RandomGames : public testing::TestWithParam<int> {};

TEST_P(RandomGames, AgreeWithThePlainGeneratorInOrder) {
    int inCheck = 0;
    for (int game = 0; game < 4; ++game) {
        // The position is bound by value, so removing a king below changes only this copy.
        for (auto [position, sengo] : randomGame(GetParam() + game, 250)) {
            ASSERT_NO_FATAL_FAILURE(expectAgreement(position, sengo));
            if (!position.inCheck(sengo)) continue;
            ++inCheck;
            // As in a composed problem: the defender is in check already, and the attacker has no king.
            position.Board[position.kingOf(1 - sengo)] = EMPTY;
            ASSERT_NO_FATAL_FAILURE(expectAgreement(position, sengo));
        }
    }
    // Without enough positions in check, the branch above could pass while testing next to
    // nothing.
    EXPECT_GT(inCheck, 10);
}

INSTANTIATE_TEST_SUITE_P(MoveGenerator, RandomGames, testing::Values(100, 200, 300));

TEST(MoveGenerator, ListsMovesInTheirFixedOrder) {
    // In the first case the rook on 1e checks along the rank, so the king may not step to 6e or
    // 4e. The lance can take the rook, and silver drops block it from the rook's side inwards. In
    // the second, the lance must promote on 5a, where it could never move again.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"9/9/9/9/4K3r/9/9/9/8L b S", "5e5f 5e6f 5e6d 5e5d 5e4d 5e4f 1i1e S*2e S*3e S*4e"},
        {"9/9/9/4L4/9/9/9/9/9 b -", "5d5c+ 5d5c 5d5b+ 5d5b 5d5a+"},
        {"9/4+P4/9/9/9/9/9/9/9 b -", "5b5c 5b6b 5b6a 5b5a 5b4a 5b4b"},
        {"N7N/9/9/9/9/9/9/9/9 b -", ""},
    };
    for (const auto& [sfen, moves] : cases) EXPECT_EQ(textOf(positionOf(sfen).legalMoves(0)), moves) << sfen;
}

TEST(MoveGenerator, APawnMayBeDroppedForCheckButNotForMate) {
    const Kyokumen escapes = positionOf("k8/1s7/G8/9/9/9/9/9/9 b P");
    // The knight on 8a takes away the king's only flight square, and the gold on 9c guards the
    // dropped pawn, so the same drop is now mate.
    const Kyokumen mated = positionOf("kn7/1s7/G8/9/9/9/9/9/9 b P");
    EXPECT_THAT(textOf(escapes.legalMoves(0)), HasSubstr("P*9b"));
    EXPECT_THAT(textOf(mated.legalMoves(0)), Not(HasSubstr("P*9b")));
    EXPECT_TRUE(escapes.InsertJauge(8, 1, FU, 0, escapes.kingOf(1)));
    EXPECT_FALSE(mated.InsertJauge(8, 1, FU, 0, mated.kingOf(1)));
}

TEST(MoveGenerator, ThePinTableGivesTheSameMovesOutOfCheck) {
    for (const auto& [position, sengo] : randomGame(5, 300)) {
        // The direct call with a pin table is compared only where the side to move is not in
        // check.
        if (position.inCheck(sengo)) continue;
        PinTable pin;
        position.MakePinInf(pin, position.kingOf(0), position.kingOf(1));
        TeBuffer moves;
        int count = 0;
        position.MakeBoardKomaMoves(sengo, count, moves, pin, position.kingOf(1 - sengo));
        ASSERT_EQ(std::vector(moves.data(), moves.data() + count), position.legalMoves(sengo));
    }
}

TEST(MoveGenerator, AppendsToTheBufferAndNeverOverrunsIt) {
    const Kyokumen richest = positionOf("R8/2K1S1SSk/4B4/9/9/9/9/9/1L1L1L3 b RBGSNLP3g3n17p");
    TeBuffer moves;
    int count = 0;
    richest.MakeMoves(0, count, moves);
    richest.MakeMoves(0, count, moves);
    // This position has 593 moves, so two lists would need 1186 entries; the count must stop at
    // the capacity instead. The entry at index 593 shows that the second call started right after
    // the first list.
    EXPECT_EQ(count, TeBuffer::capacity);
    EXPECT_EQ(moves[593], moves[0]);
}

TEST(GameProgram, ListsWhatAPieceReachesDespiteAPin) {
    GameProgram game;
    game.kyokumen = positionOf("4r4/9/9/9/3pR1P2/9/9/9/4K4 b -");
    // The rook on 5e stands between the enemy rook on 5a and its own king on 5i, yet sideways
    // squares are listed. {9, 5} and {5, 4} are captures, while its own king and the pawn on 3e
    // end the other two lines one square short.
    EXPECT_EQ(game.GetGoAbleDirection(5, 5),
              (std::vector<Pos>{{4, 5}, {3, 5}, {2, 5}, {5, 4}, {6, 5}, {7, 5}, {8, 5}, {9, 5}, {5, 6}}));
    EXPECT_TRUE(game.GetGoAbleDirection(1, 1).empty());
}

}  // namespace
