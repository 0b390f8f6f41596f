#pragma once

#include <array>

#include "engine/core/koma.h"

/// Extends a table of side 0's codes to the pieces of side 1.
template <class ForSideOne>
constexpr auto forBothSides(const std::array<int, ENEMY>& sideZero, ForSideOne forSideOne) {
    std::array<int, komaCodeCount> table{};
    for (int code = FU; code < ENEMY; ++code) {
        table[code] = sideZero[code];
        table[code + ENEMY] = forSideOne(sideZero[code]);
    }
    return table;
}

/// What the pieces are worth, in the points of the evaluation.
struct PieceValues {
    /// The bound of every score. A side without a move is worth minus this to itself.
    static constexpr int INFINITE = 99999;

    /// How many KP classes the pieces of one side fall into.
    static constexpr int classesPerSide = 10;

    /// [kind]: a piece in hand.
    static constexpr std::array<int, OU + 1> HandValue{0, 104, 278, 308, 443, 533, 683, 770, 9999};

    /// [code]: a piece on the board, negative for side 1.
    static constexpr auto PieceValue =
        forBothSides({0, 87, 232, 257, 369, 444, 569, 642, 9999, 534, 489, 510, 495, 444, 827, 945},
                     [](int value) { return -value; });

    /// [code]: the KP class. Everything that moves like a gold shares one.
    static constexpr auto komaDictionary = forBothSides({0, 1, 2, 3, 4, 5, 6, 7, 8, 5, 5, 5, 5, 5, 9, 10},
                                                        [](int kpClass) { return kpClass + classesPerSide; });

    /// The value of a board piece to its owner.
    static constexpr int worth(KOMAINF koma) { return PieceValue[withoutSide(koma)]; }
};
