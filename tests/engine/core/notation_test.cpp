/*
 * Checks the Japanese text that `Print` makes of a move. Each case reads a board, looks the move
 * up by its text and prints it against the side's legal moves, which tell whether a second piece
 * makes a suffix necessary.
 */
#include <gtest/gtest.h>

#include "tests/engine/positions.h"

namespace {

TEST(Notation, NamesAMoveAsAPlayerWould) {
    // Both sides show the same triangle; side 1's is told apart only by the colour tag around it.
    const std::string black = "<color=#000000ff>▲</color>";
    const struct {
        std::string_view board;
        int sengo;
        std::string_view move;
        std::string text;
    } cases[] = {
        {"9/9/9/9/9/9/7P1/9/9 b -", 0, "2g2f", "▲26歩"},
        {"9/9/9/9/9/4G4/9/9/9 b G", 0, "G*5e", "▲55金打"},
        {"9/9/9/4S4/9/9/9/9/9 b -", 0, "5d5c+", "▲53銀成"},
        {"9/9/9/4S4/9/9/9/9/9 b -", 0, "5d5c", "▲53銀"},
        {"9/4+N4/9/9/9/9/9/9/9 b -", 0, "5b5a", "▲51成桂"},
        {"9/9/9/9/9/9/9/4+n4/9 w -", 1, "5h5i", black + "59圭"},
        {"9/9/9/9/9/3GG4/9/9/9 b -", 0, "5f5e", "▲55金直"},
        {"9/9/9/9/9/3GG4/9/9/9 b -", 0, "6f5e", "▲55金左"},
        {"9/9/9/3g1g3/9/9/9/9/9 w -", 1, "6d5e", black + "55金右"},
        {"9/9/9/9/R7R/9/9/9/9 b -", 0, "1e5e", "▲55飛右"},
        {"9/9/9/9/R8/9/9/9/4R4 b -", 0, "5i5e", "▲55飛"},
        {"9/9/9/9/9/3GGG3/9/9/9 b -", 0, "4f5e", "▲55金右"},
        {"9/9/9/9/3G5/3GG4/9/9/9 b -", 0, "6e5e", "▲55金"},
    };
    for (const auto& [board, sengo, move, text] : cases) {
        const Kyokumen position = positionOf(board);
        EXPECT_EQ(moveOf(position, sengo, move).Print(sengo, position.legalMoves(sengo), {}), text);
    }
    // The last argument is the square of the move before. Landing on it again, here {4, 8}, prints
    // 同 in place of the coordinates.
    EXPECT_EQ(Te({3, 8}, {4, 8}, FU, false).Print(0, {}, {4, 8}), "▲同歩");
    EXPECT_EQ(Te().Print(0, {}, {}), "合法な指し手がありません");
}

}  // namespace
