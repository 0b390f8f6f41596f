/*
 * Checks how a position is stored, laid out, turned round, hashed and printed. Most tests build a
 * board from sfen text, send it through one conversion and compare whole positions, so that a
 * stray change anywhere shows. The layout test works through the shared `boardModes`, which a new
 * `GameProgram` consults for its starting position.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/board_data.h"
#include "engine/core/game_program.h"
#include "engine/core/modes.h"
#include "engine/core/zobrist_keys.h"
#include "tests/engine/positions.h"

namespace {

// A full set but for side 0's king: the 17 pawns in hand and the promoted one on the board make
// 18, so one more pawn anywhere is too many.
const Kyokumen problem = positionOf("4k4/9/4+P4/9/9/9/9/9/9 b G2r2b3g4s4n4l17p");

// Changes the first match only. `from` must occur in the text, as `replace` throws when `find`
// comes back with no position.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

TEST(BoardData, ReadsBackWhatItWritesAndKeepsCountsThatAreLeftOut) {
    Kyokumen position;
    ASSERT_TRUE(BoardData::read(BoardData::write(problem), position));
    EXPECT_EQ(position, problem);

    const std::string text = BoardData::write(problem);
    // `position` still holds the problem from the first read. The second field sets side 0's pawns
    // to 3 and the last sets side 1's to 14, while the blank ones leave counts such as side 0's
    // gold as they were.
    ASSERT_TRUE(BoardData::read("0,3,,,,,,,,,14" + text.substr(text.find('_')), position));
    EXPECT_EQ(SfenUtil::Hand2Sfen(position.Hand), "3PG14p4l4n4s3g2b2r");
}

TEST(BoardData, ARefusedTextLeavesThePositionAlone) {
    const std::string good = BoardData::write(problem);
    const std::string bad[] = {
        "",
        good.substr(0, good.size() / 2),
        replaced(good, "_64,", "_0,"),       // a hole in the wall
        replaced(good, ",9,", ",64,"),       // wall on a square
        replaced(good, ",9,", ",13,"),       // no such piece
        replaced(good, ",9,", ",265,"),      // a piece only when cut to a byte
        replaced(good, ",9,", ",x,"),        // no number
        replaced(good, ",17,", ",18,"),      // a nineteenth pawn
        replaced(good, ",17,", ",-1,"),      // a negative count
        replaced(good, ",_", ",0,0,0,1,_"),  // too many counts
    };
    for (const std::string& text : bad) {
        // Each text gets a fresh start position, so a reader that stores part of its input before
        // refusing the rest is caught.
        Kyokumen position = Kyokumen::startPosition();
        EXPECT_FALSE(BoardData::read(text, position)) << text;
        EXPECT_EQ(position, Kyokumen::startPosition());
    }
}

TEST(InitLayout, FollowsTheScreenThatIsOpen) {
    // A new program is built for each call, because the layout has to reflect the modes as they
    // are at that moment.
    const auto layout = [] { return SfenUtil::Kyokumen2Sfen(GameProgram().kyokumen, 0); };
    EXPECT_EQ(GameProgram().kyokumen, Kyokumen::startPosition());

    boardModes.edit = true;
    // A king that is not on the board is offered in side 1's hand, so the empty editor has one
    // king placed and one in hand.
    EXPECT_EQ(layout(), "4k4/9/9/9/9/9/9/9/9 b 18p4l4n4s4g2b2rk");
    boardModes.editedProblemBoardData = BoardData::write(positionOf("k8/9/9/9/9/9/9/9/9 b -"));
    EXPECT_EQ(layout(), "k8/9/9/9/9/9/9/9/9 b k");
    // The problem's text is still set here, so this also shows that `editBoardData` goes first.
    // With both kings on the board, the one in hand is dropped.
    boardModes.editBoardData = BoardData::write(positionOf("k8/9/9/9/9/9/9/9/K8 b k"));
    EXPECT_EQ(layout(), "k8/9/9/9/9/9/9/9/K8 b -");

    boardModes = {.userProblem = true, .userProblemBoardData = BoardData::write(problem)};
    EXPECT_EQ(GameProgram().kyokumen, problem);
    boardModes.userProblemBoardData = "1_2_3";
    EXPECT_TRUE(GameProgram().layoutRefused);
    // The modes outlive this test, and a later `GameProgram` would otherwise start from the
    // refused text.
    boardModes = {};
}

TEST(Position, TurningItTurnsItsMovesAndKeys) {
    const ZobristKeys keys;
    for (const auto& [position, sengo] : randomGame(3, 120)) {
        Kyokumen turned = position;
        turned.Reverse();
        std::vector<Te> moves = position.legalMoves(sengo);
        for (Te& te : moves) te.Reverse();
        // Turning the board swaps the sides, so the moves of `sengo` must be those of `1 - sengo`
        // afterwards. They are compared as a set, since their order may change with the turn.
        ASSERT_TRUE(std::ranges::is_permutation(moves, turned.legalMoves(1 - sengo)));
        ASSERT_EQ(keys.generate(position, 1, 4), keys.generate(turned, 0, 4));
    }
}

TEST(PositionKeys, TellPositionsApartByWhatTheyCover) {
    const ZobristKeys keys;
    const Kyokumen start = Kyokumen::startPosition();
    Kyokumen farChange = start;
    // White's pawn step is seen by side 1's partial key but not by side 0's with the same last
    // argument, while the full key notices it from either side's view that is tested.
    farChange.Move(1, moveOf(start, 1, "3c3d"));
    Kyokumen handChange = start;
    handChange.Hand[1][GI] = 1;

    // Two separately built key tables must agree, or keys from one object could not be looked up
    // with another.
    EXPECT_EQ(keys.generateByFullState(start, 0), ZobristKeys().generateByFullState(start, 0));
    EXPECT_NE(keys.generateByFullState(start, 0), keys.generateByFullState(start, 1));
    EXPECT_NE(keys.generateByFullState(start, 0), keys.generateByFullState(farChange, 0));
    EXPECT_EQ(keys.generate(start, 0, 3), keys.generate(farChange, 0, 3));
    EXPECT_NE(keys.generate(start, 1, 3), keys.generate(farChange, 1, 3));
    // Even with 0 as the last argument the hands count, the opponent's included: one silver in
    // side 1's hand changes side 0's key.
    EXPECT_NE(keys.generate(start, 0, 0), keys.generate(handChange, 0, 0));
}

TEST(Position, PrintsHandsAndRows) {
    // The dump starts at the bottom rank and at file 1, so the last sfen row comes out first and
    // backwards: its final +R is the leading 竜. The letter u marks side 0's pieces and v side 1's.
    const std::string dump = positionOf("4k4/9/9/9/9/9/9/9/LNSGKGSN+R b 2PGb").Print();
    EXPECT_THAT(dump, testing::StartsWith("先手 持ち駒 u歩2u金\nu竜u桂u銀u金u王u金u銀u桂u香\n"));
    EXPECT_THAT(dump, testing::EndsWith("  　v玉  　  　  　  　\n後手 持ち駒 u角"));
}

}  // namespace
