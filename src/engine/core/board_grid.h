#pragma once

#include <array>
#include <span>

#include "engine/core/koma.h"
#include "engine/core/pos.h"
#include "engine/core/square_set.h"

/// The 81 squares inside their wall, read and written as `board[dan][suji]` or `board[pos]`.
/// Hot loops use *cells* instead: indexes into the rows laid end to end, where a step is one addition.
class BoardGrid {
public:
    static constexpr int width = boardSize + 2;
    static constexpr int cellCount = width * width;

    /// Empty squares inside the wall.
    constexpr BoardGrid() {
        for (int cell = 0; cell < SquareSet::capacity; ++cell) cells[cell] = posOf(cell).onBoard() ? EMPTY : OUT_BD;
    }
    static BoardGrid startLayout();

    static constexpr int cellOf(Pos pos) { return pos.dan * width + pos.suji; }
    static constexpr Pos posOf(int cell) { return {cell / width, cell % width}; }
    /// True for the squares and the wall.
    static constexpr bool contains(Pos pos) {
        return pos.dan >= 0 && pos.dan < width && pos.suji >= 0 && pos.suji < width;
    }

    constexpr std::span<KOMAINF, width> operator[](int dan) {
        return std::span<KOMAINF, width>(&cells[dan * width], width);
    }
    constexpr std::span<const KOMAINF, width> operator[](int dan) const {
        return std::span<const KOMAINF, width>(&cells[dan * width], width);
    }
    constexpr KOMAINF& operator[](Pos pos) { return cells[cellOf(pos)]; }
    constexpr KOMAINF operator[](Pos pos) const { return cells[cellOf(pos)]; }
    constexpr KOMAINF at(int cell) const { return cells[cell]; }

    /// The squares whose code is from `first` to `last`. Takes a few nanoseconds, so nothing needs to be cached.
    SquareSet cellsHolding(KOMAINF first, KOMAINF last) const;
    SquareSet cellsHolding(KOMAINF koma) const { return cellsHolding(koma, koma); }
    SquareSet piecesOf(int sengo) const { return cellsHolding(withSide(sengo, FU), withSide(sengo, RY)); }

    constexpr bool operator==(const BoardGrid&) const = default;

private:
    std::array<KOMAINF, SquareSet::capacity> cells{};
};

/// Every square, by `dan` and then by `suji`.
inline constexpr auto allSquares = [] {
    std::array<Pos, squareCount> squares;
    for (int index = 0; index < squareCount; ++index) squares[index] = {index / boardSize + 1, index % boardSize + 1};
    return squares;
}();
