/*
 * Walks outward from a piece, one direction at a time, to list the squares it reaches.
 */
#include "engine/core/game_program.h"

std::vector<Pos> GameProgram::GetGoAbleDirection(int dan, int suji) const {
    const Pos from{dan, suji};
    if (!from.onBoard()) return {};
    const BoardGrid& board = kyokumen.Board;
    const KOMAINF koma = board[from];

    std::vector<Pos> squares;
    for (int slot = 0; slot < slotCount; ++slot) {
        if (!canGo[slot][koma]) continue;
        // `onBoard` is tested first because `IsSelf` does not stop side 0 at the wall.
        for (Pos to = from + Direct[slot]; to.onBoard() && !IsSelf(sideOf(koma), board[to]); to = to + Direct[slot]) {
            squares.push_back(to);
            if (board[to] != EMPTY || !canJump[slot][koma]) break;
        }
    }
    return squares;
}
