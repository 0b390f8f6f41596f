/*
 * Judges one square by the piece on it, and a position by trying its squares until one fails.
 */
#include "engine/core/placement_rules.h"

#include <algorithm>

namespace PlacementRules {

bool breaks(const Kyokumen& position, Pos square) {
    const KOMAINF koma = position.Board[square];
    if (!isPiece(koma)) return false;
    const KOMAINF piece = withoutSide(koma);
    if (isDeadEnd(sideOf(koma), piece, square.dan)) return true;
    // The pawn on this square is itself counted, hence more than 1.
    return piece == FU && position.GetKomaCountFromType(square.suji, koma) > 1;
}

bool breaks(const Kyokumen& position) {
    return std::ranges::any_of(allSquares, [&](Pos square) { return breaks(position, square); });
}

}  // namespace PlacementRules
