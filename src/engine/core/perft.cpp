/*
 * Counts sequences by playing each move on the one shared position, recursing for the other side
 * and undoing it.
 */
#include "engine/core/perft.h"

std::uint64_t perft(Kyokumen& kyokumen, int sengo, int depth) {
    if (depth <= 0) return 1;
    TeBuffer moves;
    int count = 0;
    kyokumen.MakeMoves(sengo, count, moves);
    // At the last ply the list's length is the answer, so nothing is played.
    if (depth == 1) return count;

    std::uint64_t leaves = 0;
    for (Te& te : moves.first(count)) {
        te.capure = kyokumen.Move(sengo, te);
        leaves += perft(kyokumen, 1 - sengo, depth - 1);
        kyokumen.Back(sengo, te);
    }
    return leaves;
}
