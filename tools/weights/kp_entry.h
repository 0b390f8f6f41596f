#pragma once

#include <algorithm>
#include <cstdlib>

#include "engine/ai/kp.h"

/// What one weight of the KP table stands for.
struct KpEntry {
    int kpClass;
    Pos king;
    Pos piece;

    static constexpr KpEntry at(int index) {
        return {index / (masuNum * masuNum), allSquares[index / masuNum % masuNum], allSquares[index % masuNum]};
    }

    constexpr bool is(KOMAINF koma) const { return kpClass == PieceValues::komaDictionary[koma]; }
    /// The piece belongs to the king's side.
    constexpr bool own() const { return kpClass <= PieceValues::classesPerSide; }

    /// How many ranks the piece stands in front of the king; negative behind it.
    constexpr int ahead() const { return piece.dan - king.dan; }
    int aside() const { return std::abs(piece.suji - king.suji); }
    /// In king's steps.
    int distance() const { return std::max(std::abs(ahead()), aside()); }
};
