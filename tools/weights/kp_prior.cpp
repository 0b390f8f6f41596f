/*
 * Supplies the starting point for the KP weights: values that training must leave alone, and a
 * hand-set estimate for the others. fixedWeight answers first, and its empty result marks a weight
 * as trainable. KpModel then takes priorWeight as the base, which looks at the king's square for
 * the king itself and at the distance from the king for other pieces. The king exposure charge
 * also skips whatever is fixed here.
 */
#include "tools/weights/kp_prior.h"

#include <array>
#include <utility>

namespace {

constexpr int kingStartSquare = 4;

/// A gold, by `dan` and `suji`, while the king stands on its start square.
// clang-format off
constexpr std::array<int, masuNum> goldBesideUnmovedKing{
     -4, -11, -59,  23,   0,  48, -33,  -7,  -2,
    -25, -39, 129, -23,  52, -86, -15, -22, -10,
     -4,  31, -12, 125,  -2, -51, -10, -22,  -7,
     -8, -10,   8, -13,   1,  -8,  -5,  -6,   2,
     -7, -10, -11,  -7,  -2,  -4,  11,  -5,  -5,
     -3,  12,   9,  -4,  15, -12,  -8,   1,  -1,
      0, -27, -13,   1,   9,  24, -45,  15, -25,
     -7,  -1, -18,  -2,   5,  12,  15,  15, -22,
      0, -19, -12, -11,  -5, -14,  12, -16, -27,
};
// clang-format on

constexpr std::array<std::pair<int, int>, 4> landmarks{{
    {kpIndex(1, 0, 1), 5},
    {kpIndex(1, kingStartSquare, 25), -278},
    {kpIndex(8, kingStartSquare, kingStartSquare), -2},
    {kpIndex(11, 12, 55), 337},
}};

using ByDistance = std::array<int, boardSize>;

/// [class][distance from the king]
// clang-format off
constexpr std::array<ByDistance, komaNumKP> closeness{{
    {},
    {0,   15,   10,   0,   0,   0,   0,   0,   0},  // own pawn
    {0,   10,    5,   0,   0,   0,   0,   0,   0},  // lance
    {0,   15,    5,   0,   0,   0,   0,   0,   0},  // knight
    {0,   50,   35,  15,   0,  -5, -10, -15, -20},  // silver
    {0,   65,   45,  10, -15, -30, -35, -40, -45},  // gold
    {0,    0,    0,   0,   0,   0,   0,   0,   0},  // bishop
    {0,  -35,  -15,   0,   0,   0,   0,   0,   0},  // rook
    {},
    {0,   60,   50,  30,  15,   0,   0,   0,   0},  // horse
    {0,   10,   10,   5,   0,   0,   0,   0,   0},  // dragon
    {0,  -40,  -45, -20,  -5,   0,   0,   0,   0},  // opposing pawn
    {0,  -30,  -35, -25, -10,   0,   0,   0,   0},  // lance
    {0,  -20,  -45, -35, -15,   0,   0,   0,   0},  // knight
    {0,  -80,  -80, -40, -15,   0,   5,  10,  10},  // silver
    {0, -100,  -90, -40,   0,  20,  30,  30,  30},  // gold
    {0,  -50,  -45, -25, -10,   0,   0,   0,   0},  // bishop
    {0,  -70,  -60, -40, -25, -10,   0,   0,   0},  // rook
    {},
    {0, -100,  -90, -45, -15,   0,  10,  15,  15},  // horse
    {0, -130, -110, -65, -35, -15,   0,   0,   0},  // dragon
}};
// clang-format on

constexpr std::array<int, boardSize> kingBySuji{60, 80, 55, 20, 0, 20, 55, 80, 60};
// Indexed by rank minus one and added to the value for the file. A king on file 2 scores 80 on
// rank 1, but 80 - 170 = -90 on rank 5.
constexpr std::array<int, boardSize> kingByDan{0, 0, -70, -140, -170, -160, -110, -80, -80};

bool cannotOccur(const KpEntry& entry) {
    // The king's own entry makes sense only where both squares are the same, and that of another
    // piece only where they differ. This is why the columns for distance 0 in closeness hold
    // nothing but zeros.
    if (entry.is(EMPTY) || entry.is(OU) != (entry.piece == entry.king)) return true;
    // Pawns, lances and knights move forward only, so unpromoted ones may not stand where no move
    // is left to them.
    return std::ranges::any_of(std::array{FU, KY, KE, EFU, EKY, EKE}, [&](KOMAINF koma) {
        return entry.is(koma) && isDeadEnd(sideOf(koma), kindOf(koma), entry.piece.dan);
    });
}

}  // namespace

std::optional<int> fixedWeight(int index) {
    const KpEntry entry = KpEntry::at(index);
    // This 0 is a fixed value, unlike the empty result at the end. Callers must test whether the
    // optional holds a value, not whether the number is zero.
    if (cannotOccur(entry)) return 0;
    // The remainder is the square of the gold, since the piece's square varies fastest in the
    // index. This case comes before the landmarks and would win over one for the same entry.
    if (entry.is(KI) && entry.king == allSquares[kingStartSquare]) return goldBesideUnmovedKing[index % masuNum];
    for (const auto& [landmark, weight] : landmarks) {
        if (landmark == index) return weight;
    }
    return std::nullopt;
}

int priorWeight(const KpEntry& entry) {
    if (entry.is(OU)) return kingBySuji[entry.king.suji - 1] + kingByDan[entry.king.dan - 1];
    // An own silver two ranks ahead and one file aside is at distance 2, which gives 35; an
    // opposing silver there gives -80.
    return closeness[entry.kpClass][entry.distance()];
}
