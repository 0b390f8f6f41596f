#pragma once

#include "engine/ai/kp.h"

/// The KKP table weighs a piece by its square and the squares of both kings, as the piece's owner sees the board.
inline constexpr int komaNumKKP = PieceValues::classesPerSide + 1;
inline constexpr int kkpSize = komaNumKKP * masuNum * masuNum * masuNum;

constexpr int kkpIndex(int kkpClass, int ownKingSquare, int otherKingSquare, int pieceSquare) {
    return ((kkpClass * masuNum + ownKingSquare) * masuNum + otherKingSquare) * masuNum + pieceSquare;
}

/// A piece of side 1 counts as its unpromoted kind.
constexpr int kkpClassOf(KOMAINF koma) {
    return PieceValues::komaDictionary[sideOf(koma) == 0 ? koma : kindOf(koma)];
}

/// Calls `visit(index, sign)` for every KKP weight that the layout score adds (1) or subtracts (-1).
template <class Visit>
void forEachKkpTerm(const Kyokumen& k, Visit visit) {
    const auto kings = bothKings(k);
    if (!kings) return;
    forEachPiece(k, [&](KOMAINF koma, Pos pos) {
        const int side = sideOf(koma);
        const int ownKing = squareSeenBy(side, (*kings)[side]);
        const int otherKing = squareSeenBy(side, (*kings)[1 - side]);
        visit(kkpIndex(kkpClassOf(koma), ownKing, otherKing, squareSeenBy(side, pos)), side == 0 ? 1 : -1);
    });
}
