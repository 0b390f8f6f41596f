/*
 * Tests the rules for composing a problem: settling a placed piece, taking a king off the board,
 * cutting a default position from a built-in problem, and accepting a record for play. Positions
 * are written as SFEN, and squares as file and rank digits, so 51 is where the defender's king
 * usually stands.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/board_data.h"
#include "tests/userproblems/positions.h"
#include "userproblems/editor/composing/composing_rules.h"
#include "userproblems/editor/composing/default_position.h"
#include "userproblems/problem_check.h"

namespace {

using Composing::Placement;

TEST(Composing, ARefusedPieceGoesToTheBoxAndNothingElseChanges) {
    // The board below has a pawn on 97 and a promoted pawn on 87, so another FU is refused on 94
    // but allowed on 84. A pawn directly before the enemy king is refused too, as on 52 and 18,
    // though a lance on 52 is not. The rest are pieces with or without a move left.
    const struct {
        KOMAINF koma;
        const char* square;
        bool allowed;
    } cases[] = {
        {FU, "94", false},  {FU, "84", true},   {EFU, "94", true}, {TO, "94", true},   {FU, "52", false},
        {KY, "52", true},   {EFU, "18", false}, {FU, "18", true},  {FU, "31", false},  {KY, "31", false},
        {KE, "32", false},  {KE, "33", true},   {NK, "31", true},  {EFU, "39", false}, {EKY, "39", false},
        {EKE, "38", false}, {EKE, "37", true},  {ENK, "39", true}, {GI, "31", true},
    };
    const Kyokumen before = composed("4k4/9/9/9/9/9/P+P7/9/8K b -");
    for (const auto& [koma, square, allowed] : cases) {
        SCOPED_TRACE(std::to_string(koma) + " on " + square);
        Kyokumen placed = before;
        // An empty origin with the piece box as the side puts the piece on the board out of the
        // box.
        placed.Move(Composing::pieceBox, Te({}, at(square), koma, false));

        Kyokumen position = placed;
        // settle changes the position itself: after a refusal it must equal the one before the
        // placement, box included.
        EXPECT_EQ(Composing::settle(position, at(square)), allowed ? Placement::Allowed : Placement::Refused);
        EXPECT_EQ(position, allowed ? placed : before);
    }
}

TEST(Composing, APostedPositionHasTheSpareKingInTheBoxOnly) {
    Kyokumen position = composed("4k4/9/9/9/9/9/9/9/8K b -");
    EXPECT_EQ(Composing::withSpareKingInBox(position), position);
    // The defender's king cannot be taken in hand; the attacker's on 19 can, and then belongs in
    // the box and not in the hand.
    EXPECT_FALSE(Composing::takeIntoHand(position, at("51"), Composing::attacker));

    ASSERT_TRUE(Composing::takeIntoHand(position, at("19"), Composing::attacker));
    EXPECT_EQ(Composing::withSpareKingInBox(position), composed("4k4/9/9/9/9/9/9/9/9 b -"));
}

TEST(DefaultPosition, KeepsWhatIsNearTheKingOrTakesPartInTheMate) {
    // The rook can give check, so the pawn beside it stays too; the pawn on 43 is three files away.
    const Kyokumen source = composed("8k/9/5ps1G/9/9/9/9/PR7/4K4 b 2GP");
    const Te mate({}, at("12"), KI, false);
    // The mate drops one gold, so one of the two stays in hand and the pawn goes. The attacker's
    // king leaves the board as well. With no moves given, as below, the hand is emptied.
    EXPECT_EQ(DefaultPosition::trimmed(source, {&mate, 1}), composed("8k/9/6s1G/9/9/9/9/PR7/9 b G"));
    EXPECT_EQ(DefaultPosition::trimmed(source, {}), composed("8k/9/6s1G/9/9/9/9/PR7/9 b -"));
}

TEST(DefaultPosition, DrawsOnlyProblemsThatSideZeroAttacks) {
    const std::vector<TumeshogiData> table{{.startTurn = 41}, {.startTurn = 60}, {.startTurn = 77}, {.startTurn = 8}};
    std::set<int> drawn;
    for (int draw = 0; draw < 100; ++draw) drawn.insert(DefaultPosition::drawStage(table).value());
    // Stages count from 1, and only the second and fourth rows have an even startTurn, which puts
    // side 0 on the move. A hundred draws give both ample chance to appear.
    EXPECT_EQ(drawn, (std::set{2, 4}));
    EXPECT_FALSE(DefaultPosition::drawStage({}));
}

TEST(ProblemCheck, RefusesRecordsThatCannotBePlayed) {
    const auto accepts = [](const std::string& board, int te, int active = QB::UserProblemDto::published) {
        return isWellFormed({.active = active, .board_data = board, .te = te});
    };
    const std::string board = BoardData::write(composed("4k4/9/4G4/9/9/9/9/9/9 b G"));
    EXPECT_TRUE(accepts(board, 1));
    EXPECT_TRUE(accepts(board, 0, QB::UserProblemDto::unfinished));
    // A published problem needs a positive odd length, because the attacker makes both the first
    // and the last move; the unfinished one above may have 0.
    for (const int te : {0, -1, 2}) EXPECT_FALSE(accepts(board, te)) << te;
    EXPECT_FALSE(accepts(board.substr(0, 100), 1));
    // The defender must have exactly one king: this board has none and the next has two.
    EXPECT_FALSE(accepts(BoardData::write(composed("9/9/4G4/9/9/9/9/9/9 b G")), 1));
    EXPECT_FALSE(accepts(BoardData::write(composed("k3k4/9/4G4/9/9/9/9/9/9 b G")), 1));
}

}  // namespace
