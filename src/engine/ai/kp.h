#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/ai/piece_values.h"
#include "engine/core/board_grid.h"
#include "engine/core/kyokumen.h"
#include "engine/core/kyokumen_util.h"

inline constexpr int masuNum = squareCount;
inline constexpr int komaNumKP = 2 * PieceValues::classesPerSide + 1;
inline constexpr int kpSize = komaNumKP * masuNum * masuNum;

/// A weight for each class of piece on each square, given the square of a king. It is written for side 0's king:
/// classes 1 to 10 are that king's own pieces and 11 to 20 the opponent's. Side 1 reads it with the board turned.
using KpTable = std::array<int, kpSize>;

constexpr int kpIndex(int kpClass, int kingSquare, int pieceSquare) {
    return (kpClass * masuNum + kingSquare) * masuNum + pieceSquare;
}

/// The weight tables that every player shares.
struct KP {
    static constexpr std::string_view assetName = "evaluation/kp.txt";

    /// The shipped weights, read at first use. All zero, with an error in the log, when their file is unusable.
    static const KpTable& kp();
    /// With these a player counts material alone.
    static const KpTable& zeros();

    /// The table of a weight file; null, with an error in the log, when the file is unusable.
    static std::unique_ptr<KpTable> read(const std::filesystem::path& file);
};

/// A square's index as `side` sees the board.
constexpr int squareSeenBy(int side, Pos pos) {
    const int index = KyokumenUtil::Pos2Idx(pos);
    return side == 0 ? index : masuNum - 1 - index;
}

/// The board as one king weighs it.
class KingView {
public:
    constexpr KingView(int side, Pos king) : side(side), kingSquare(squareSeenBy(side, king)) {}

    constexpr int indexOf(KOMAINF koma, Pos pos) const { return rowOf(koma) + squareSeenBy(side, pos); }
    /// Where the weights of `koma` on every square begin, in the order of `squareSeenBy(side, pos)`.
    constexpr int rowOf(KOMAINF koma) const {
        return kpIndex(PieceValues::komaDictionary[koma ^ (side * ENEMY)], kingSquare, 0);
    }

private:
    int side;
    int kingSquare;
};

/// The squares of `OU` and `EOU`; nothing unless both are on the board.
inline std::optional<std::array<Pos, 2>> bothKings(const Kyokumen& k) {
    const SquareSet first = k.Board.cellsHolding(OU);
    const SquareSet second = k.Board.cellsHolding(EOU);
    if (first.empty() || second.empty()) return std::nullopt;
    return std::array{BoardGrid::posOf(first.front()), BoardGrid::posOf(second.front())};
}

/// Calls `visit(koma, pos)` for every piece on the board.
template <class Visit>
void forEachPiece(const Kyokumen& k, Visit visit) {
    for (const int cell : k.Board.cellsHolding(FU, ERY)) visit(k.Board.at(cell), BoardGrid::posOf(cell));
}

/// Calls `visit(index, sign)` for every weight that the layout score adds (1) or subtracts (-1).
template <class Visit>
void forEachKpTerm(const Kyokumen& k, Visit visit) {
    const auto kings = bothKings(k);
    if (!kings) return;
    const KingView first(0, (*kings)[0]);
    const KingView second(1, (*kings)[1]);
    forEachPiece(k, [&](KOMAINF koma, Pos pos) {
        visit(first.indexOf(koma, pos), 1);
        visit(second.indexOf(koma, pos), -1);
    });
}
