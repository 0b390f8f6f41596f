/*
 * Translates between squares, piece codes and two-letter piece names, with one name table read in
 * both directions.
 */
#include "engine/core/kyokumen_util.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/core/attacks.h"
#include "engine/core/kyokumen.h"

namespace KyokumenUtil {
namespace {

// The place in the table is the piece code without its side, so the order must follow the codes:
// FU is found at 1, RY at 15.
constexpr std::array<std::string_view, ENEMY> komaNames{"",   "FU", "KY", "KE", "GI", "KI", "KA", "HI",
                                                        "OU", "TO", "NY", "NK", "NG", "",   "UM", "RY"};

}  // namespace

std::string squareDigits(Pos pos) {
    // Dan 3, suji 4 comes back as file 6, rank 7, which gives "67".
    const auto [file, rank] = ConvertPos(pos.dan, pos.suji);
    return std::to_string(file) + std::to_string(rank);
}

KOMAINF ConvertKomaInf(std::string_view komaStr, int turn) {
    const auto name = std::ranges::find(komaNames, komaStr);
    const KOMAINF koma = name == komaNames.end() ? EMPTY : toKoma(static_cast<int>(name - komaNames.begin()));
    return withSide(turn % 2 == 1 ? 1 : 0, koma);
}

std::string_view komaName(KOMAINF koma) {
    return komaNames[withoutSide(koma)];
}

Pos FindKoma(KOMAINF komaInf, const Kyokumen& k) {
    if (komaInf >= komaCodeCount) return {};
    const SquareSet cells = k.Board.cellsHolding(komaInf);
    return cells.empty() ? Pos{} : BoardGrid::posOf(cells.front());
}

int CalculateDistance(Pos p1, Pos p2) {
    return std::abs(p1.dan - p2.dan) + std::abs(p1.suji - p2.suji);
}

bool IsLegalDirection(Pos dir, KOMAINF koma) {
    // The length is tested first, so `covers` is asked only about displacements of at most
    // `longestSlide` either way.
    return std::max(std::abs(dir.dan), std::abs(dir.suji)) <= Attacks::longestSlide &&
           Attacks::covers(Attacks::movement[sideOf(koma)][koma], dir);
}

}  // namespace KyokumenUtil
