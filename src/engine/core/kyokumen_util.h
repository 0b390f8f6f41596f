#pragma once

#include <string>
#include <string_view>

#include "engine/core/koma.h"
#include "engine/core/pos.h"

struct Kyokumen;

/// Small conversions of squares and piece codes. None of them tests its range.
namespace KyokumenUtil {

/// The index of a square in the evaluation tables, 0 to 80.
constexpr int Pos2Idx(int dan, int suji) {
    return boardSize * (dan - 1) + suji - 1;
}
constexpr int Pos2Idx(Pos pos) {
    return Pos2Idx(pos.dan, pos.suji);
}

/// The same square seen from the other side.
constexpr Pos ReversePos(Pos p) {
    return {boardSize + 1 - p.dan, boardSize + 1 - p.suji};
}

/// The square of a file and a rank; given (dan, suji) it answers (file, rank). The hand stays (0, 0).
constexpr Pos ConvertPos(int x, int y) {
    return x == 0 && y == 0 ? Pos{} : ReversePos({y, x});
}
/// The square of two digits, file then rank; (0, 0) for a shorter text.
constexpr Pos ConvertPos(std::string_view posStr) {
    return posStr.size() < 2 ? Pos{} : ConvertPos(posStr[0] - '0', posStr[1] - '0');
}
/// The file and the rank of a square as two digits; "00" for the hand.
std::string squareDigits(Pos pos);

/// The piece of a two-letter name, for side 1 when `turn` is odd. An unknown name gives the bare side code.
KOMAINF ConvertKomaInf(std::string_view komaStr, int turn);
/// The two-letter name of a piece of either side; empty for a code that is no piece.
std::string_view komaName(KOMAINF koma);

/// True for the promoted pieces, and for the kings.
constexpr bool IsPromoted(KOMAINF komaInf) {
    return withoutSide(komaInf) >= OU;
}

constexpr KOMAINF SwitchOwner(KOMAINF komaInf) {
    return komaInf == EMPTY || komaInf == OUT_BD ? komaInf : toKoma(komaInf ^ ENEMY);
}

/// The first square that holds exactly `komaInf`, or (0, 0).
Pos FindKoma(KOMAINF komaInf, const Kyokumen& k);

/// The distance in straight steps.
int CalculateDistance(Pos p1, Pos p2);

/// `koma` could make the displacement `dir` on an empty board.
bool IsLegalDirection(Pos dir, KOMAINF koma);

}  // namespace KyokumenUtil
