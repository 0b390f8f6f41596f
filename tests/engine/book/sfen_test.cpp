/*
 * Turns positions, hands and moves into text and back, comparing them with literal strings or by a
 * round trip over random games. Malformed positions and hands come back as an empty optional,
 * whereas a malformed move still yields a move with its unreadable parts blanked.
 */
#include <gtest/gtest.h>

#include "tests/engine/positions.h"

namespace {

using namespace SfenUtil;

TEST(Sfen, WritesTheFormOfTheBooksKeys) {
    EXPECT_EQ(Kyokumen2Sfen(Kyokumen::startPosition(), 1),
              "lnsgkgsnl/1r5b1/ppppppppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL w -");
    EXPECT_EQ(Hand2Sfen(Sfen2Hand("ksB12P").value()), "12PBsk");
}

TEST(Sfen, ReadsBackPositionsAndMoves) {
    for (const Turn& turn : randomGame(9, 200)) {
        int sengo = -1;
        // Starting from -1 shows that the reader sets the side itself; the trailing 17 stands
        // where a move number goes and must not disturb the result.
        ASSERT_EQ(Sfen2Kyokumen(turn.sfen() + " 17", sengo), turn.position);
        ASSERT_EQ(sengo, turn.sengo);
        for (const Te& te : turn.position.legalMoves(sengo)) {
            // The text of a board move names only squares, so SfenTe needs the position to find
            // the piece.
            ASSERT_EQ(SfenTe(turn.position, moveText(te), sengo).PrintData(), te.PrintData());
        }
    }
}

TEST(Sfen, RowsLeftOutKeepTheStartPosition) {
    // The third row covers five files only, so the last four pawns of that rank stay as well.
    EXPECT_EQ(Board2Sfen(Sfen2Board("9/9/4k").value()), "9/9/4kpppp/9/9/9/PPPPPPPPP/1B5R1/LNSGKGSNL");
}

TEST(Sfen, RefusesMalformedPositions) {
    for (const char* text : {"", "9 b", "9P b -", "x b -", "8+ b -", "+G b -", "9/9/9/9/9/9/9/9/9/9 b -", "9 b 2",
                             "9 b +P", "9 b 99999999999P"}) {
        int sengo = 0;
        EXPECT_FALSE(Sfen2Kyokumen(text, sengo)) << text;
    }
}

TEST(Sfen, AHandListsEachKindOfEachSideOnce) {
    const std::pair<std::string_view, std::optional<std::string_view>> cases[] = {
        {"GG", std::nullopt}, {"G2G", std::nullopt}, {"2GG", std::nullopt}, {"PGP", std::nullopt},
        {"2G", "2G"},         {"Gg", "Gg"},          {"GSg", "SGg"},
    };
    for (const auto& [text, written] : cases) {
        const std::optional<Hands> hands = Sfen2Hand(text);
        EXPECT_EQ(hands ? std::optional(Hand2Sfen(*hands)) : std::nullopt, written) << text;
        int sengo = 0;
        EXPECT_EQ(Sfen2Kyokumen("4k4/9/9/9/9/9/9/9/4K4 b " + std::string(text), sengo).has_value(), written.has_value())
            << text;
    }
}

TEST(Sfen, IrregularMovesFallBack) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"7g7f", "7776"},       {"7g7fx", "7776+"},   {"P*5e", "FU*55"}, {"7g7f++", "EMPTY*00"},
        {"7gxf+", "EMPTY*00+"}, {"7z7f", "EMPTY*76"}, {"7g7z", "7700"},  {"7g", "EMPTY*00"},
    };
    // A fifth character promotes even when it is x, a sixth blanks the move, and an off-board
    // square such as 7z becomes 00.
    for (const auto& [text, dump] : cases) EXPECT_EQ(TeSfen(SfenTe(Kyokumen::startPosition(), text, 0), 0), dump);
}

}  // namespace
