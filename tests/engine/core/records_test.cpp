/*
 * Checks game records on their way from text to playable moves. `StringToKifu` judges only the
 * form of the text, `KifuCheck` then replays the moves and names the first that fails, and a
 * record that passes can be played and taken back. The mate list and the parser of one game per
 * line are checked for what they accept, skip and refuse.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/csa1_parser.h"
#include "engine/core/kifu_check.h"
#include "engine/core/kifu_data.h"
#include "engine/core/move_string.h"
#include "tests/engine/positions.h"

namespace {

using namespace MoveString;
using testing::ElementsAre;

TEST(MoveString, ReadsTheRecordFormAndWritesItBack) {
    const std::string text = "7776FU3334FU8822UM5142OU0055KA";
    const std::vector<Te> moves = StringToKifu(text).value();
    // Squares are counted from the opposite corner, rank first: 77 becomes {3, 3}, as 10 - 7 = 3.
    // Every second move gets side 1's piece, and 00 as the origin becomes an empty square, which
    // marks a drop.
    EXPECT_THAT(moves,
                ElementsAre(Te({3, 3}, {4, 3}, FU, false), Te({7, 7}, {6, 7}, EFU, false), Te({2, 2}, {8, 8}, UM, true),
                            Te({9, 5}, {8, 6}, EOU, true), Te({}, {5, 5}, KA, false)));
    EXPECT_EQ(KifuToString(moves), text);
    // A plain bishop that promotes is written like a horse, because the record names the piece as
    // it is after the move.
    EXPECT_EQ(Te({2, 2}, {8, 8}, KA, true).PrintData(), "8822UM");

    // Empty text is a game without moves, not a failure, whereas a single trailing line break is
    // refused.
    EXPECT_EQ(StringToKifu(""), std::vector<Te>());
    EXPECT_FALSE(StringToKifu("7776FU\n"));
}

TEST(MoveString, ARecordCanBeTakenBackOnceItsMovesAreMadePlayable) {
    Kyokumen position = Kyokumen::startPosition();
    std::vector<Te> log = StringToKifu("7776FU3334FU8822UM5142OU2231UM4231OU0055KA").value();
    // The record says UM even where a bishop still stands, so `playable` fits the move to the
    // board before it is made. The fitted move goes back into the log because `Back` needs it to
    // restore the right piece.
    for (int ply = 0; ply < std::ssize(log); ++ply) position.Move(ply % 2, log[ply] = position.playable(log[ply]));
    EXPECT_EQ(SfenUtil::Hand2Sfen(position.Hand), "Sb");

    // Undoing runs from the last move to the first, as each step expects the board its own move
    // left behind.
    for (int ply = std::ssize(log) - 1; ply >= 0; --ply) position.Back(ply % 2, log[ply]);
    EXPECT_EQ(position, Kyokumen::startPosition());
}

TEST(KifuCheck, NamesTheFirstMoveThatDoesNotFit) {
    // The turn is counted from 0. Codes in these cases: 1 for an unknown piece name, 2 for a drop
    // of a piece not in hand, 3 for a drop on a taken or missing square, 4 for an origin that does
    // not hold the named piece of the mover, 5 for a target that is the mover's own or off the
    // board.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"2822RY", ""},
        {"2726fu", "error1/turn0"},
        {"2726FU0055FU", "error2/turn1"},
        {"2823RY3334FU0059FU", "error3/turn2"},
        {"2823RY3334FU00zzFU", "error3/turn2"},
        {"2726HI", "error4/turn0"},
        {"0526FU", "error4/turn0"},
        {"2728FU", "error5/turn0"},
        {"27~~FU", "error5/turn0"},
    };
    for (const auto& [text, result] : cases) {
        // `value()` succeeds even for 00zz or 27~~, so squares off the board do get past the
        // reader and have to be caught here.
        EXPECT_EQ(KifuCheck::AllPossibleCheck(StringToKifu(text).value()), result) << text;
    }
}

TEST(KifuCheck, TheRulesFindWhatTheShapeLetsThrough) {
    struct Case {
        std::string_view text, shape, rules;
    };
    // The shape check does not ask how pieces move, so a rook may leap over its pawn and a
    // captured king may be dropped. The rules check gives the same answer where the shape already
    // fails and adds error6 for a move that is not legal.
    const Case cases[] = {
        {"", "", ""},
        {"7776FU3334FU8822UM5142OU2231UM4231OU0055KA", "", ""},
        // A piece that stays promoted and a king are written in their after-form, as the games write them.
        {"7776FU3334FU8822UM4132KI2233UM", "", ""},
        {"7776FU3334FU8822UM4132KI2233KA", "", "error6/turn4"},
        {"2822RY", "", "error6/turn0"},
        {"1913KY", "", "error6/turn0"},
        // White leaves his king to the horse, which then takes it.
        {"7776FU3334FU8833UM9394FU3351UM9495FU0055OU", "", "error6/turn3"},
        {"7776FU3334FU8822UM3122GI0055KA0055KA", "error3/turn5", "error3/turn5"},
        {"0055KA", "error2/turn0", "error2/turn0"},
        // White moves Black's bishop.
        {"7776FU3334FU8822UM3122GI0055KA5544KA", "error4/turn5", "error4/turn5"},
        {"7776FU3334FU8822UM3122GI0021KA", "error3/turn4", "error3/turn4"},
        {"3334FU", "error4/turn0", "error4/turn0"},
        {"2726FU8384FU2625FU8485FU2524FU2324FU2824HI0023FU0055TO", "", "error6/turn8"},
        // A second pawn on a file.
        {"2726FU8384FU2625FU8485FU2524FU2324FU2824HI0023FU0075FU", "", "error6/turn8"},
        {"2726FU8384FU2625FU8485FU2524FU2324FU2824HI0023FU0027FU", "", ""},
    };
    for (const auto& [text, shape, rules] : cases) {
        const std::vector<Te> moves = StringToKifu(text).value();
        EXPECT_EQ(KifuCheck::AllPossibleCheck(moves), shape) << text;
        EXPECT_EQ(KifuCheck::AllLegalCheck(moves), rules) << text;
    }
}

TEST(KifuCheck, AGameOfLegalMovesPassesInBothForms) {
    Kyokumen position = Kyokumen::startPosition();
    std::vector<Te> played;
    for (int ply = 0; ply < 120; ++ply) {
        const std::vector<Te> legal = position.legalMoves(ply % 2);
        if (legal.empty()) break;
        // The index depends only on the ply and the number of moves, so the game is the same in
        // each run: ply 5 with 30 moves takes 35 % 30 = 5.
        played.push_back(legal[(ply * 7) % legal.size()]);
        position.Move(ply % 2, played.back());
    }
    // A game that ended after a few moves would prove little, so a minimum length is demanded.
    ASSERT_GT(played.size(), 20);
    EXPECT_EQ(KifuCheck::AllLegalCheck(played), "");
    // Going through text changes promoted pieces and kings to their after-form, which must be
    // accepted just like the generator's own moves.
    EXPECT_EQ(KifuCheck::AllLegalCheck(StringToKifu(KifuToString(played)).value()), "");
}

TEST(KifuData, ReadsItsMateList) {
    // Entries are split at commas and their fields at underscores. The second field is the start
    // and the third the depth; the first is not read as a number, and blanks, a plus sign and
    // further fields do no harm.
    const KifuData record = KifuData().withCheckmates("1_126_3,x_ +130 _1_y").value();
    EXPECT_THAT(record.checkmateStartIntList, ElementsAre(126, 130));
    EXPECT_THAT(record.checkmateDepthIntList, ElementsAre(3, 1));

    EXPECT_TRUE(record.withCheckmates("").value().checkmateStartIntList.empty());
    // Refused in turn: an empty entry after the last comma, a missing depth, a start that is no
    // number and one too large for an int.
    for (const char* text : {"1_126_3,", "1_126", "1_a_3", "1_99999999999_3"}) {
        EXPECT_FALSE(record.withCheckmates(text)) << text;
    }
}

TEST(CSA1Parser, ReadsOneGameALine) {
    // The line ends are mixed on purpose: \r\n counts once, the \n after it is an empty line, and
    // a lone \r ends the malformed one.
    CSA1Parser parser("2726FU5142OU\r\n\n7776F\r7776FU\n");
    const auto next = [&] {
        const auto game = parser.ParseNextGame();
        return game ? KifuToString(*game) : "malformed";
    };
    // An empty game stands both for an empty line and for the end of the text, and the end can be
    // read repeatedly.
    for (const char* game : {"2726FU5142OU", "", "malformed", "7776FU", "", ""}) EXPECT_EQ(next(), game);
    parser.ReloadFile();
    EXPECT_EQ(next(), "2726FU5142OU");
}

}  // namespace
