#pragma once

#include <array>
#include <string_view>

#include "engine/core/kyokumen_util.h"
#include "tests/engine/positions.h"

/// A square by its file and rank, as "51".
constexpr Pos at(std::string_view square) {
    return KyokumenUtil::ConvertPos(square);
}

/// [kind]: how many of it are on the board or in a hand.
inline std::array<int, OU + 1> countPieces(const Kyokumen& position) {
    std::array<int, OU + 1> counts{};
    for (int kind = EMPTY; kind <= OU; ++kind) counts[kind] = position.Hand[0][kind] + position.Hand[1][kind];
    for (const Pos square : allSquares) {
        if (position.Board[square] != EMPTY) ++counts[kindOf(position.Board[square])];
    }
    return counts;
}

/// The position as the editor holds it: every piece that the text leaves out is in the box.
inline Kyokumen composed(std::string_view sfen) {
    Kyokumen position = positionOf(sfen);
    const auto counts = countPieces(position);
    for (int kind = FU; kind <= OU; ++kind) position.Hand[1][kind] += piecesInSet[kind] - counts[kind];
    return position;
}
