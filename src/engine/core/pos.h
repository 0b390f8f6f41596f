#pragma once

/// The number of rows, and of columns, of the board.
inline constexpr int boardSize = 9;
inline constexpr int squareCount = boardSize * boardSize;

/// A step from one square to another.
struct Direction {
    int dan = 0;
    int suji = 0;

    constexpr bool IsZero() const { return dan == 0 && suji == 0; }
    constexpr Direction operator-() const { return {-dan, -suji}; }
    constexpr bool operator==(const Direction&) const = default;
};

/// A square: `dan` is 10 less the rank and `suji` 10 less the file, so side 0 starts on `dan` 1 to 3.
/// (0, 0) stands for the hand, and for a piece that is not on the board.
struct Pos {
    int dan = 0;
    int suji = 0;

    constexpr bool onBoard() const { return dan >= 1 && dan <= boardSize && suji >= 1 && suji <= boardSize; }

    constexpr Pos operator+(Direction step) const { return {dan + step.dan, suji + step.suji}; }
    constexpr Pos operator-(Direction step) const { return *this + -step; }
    /// The displacement from `other` to this square.
    constexpr Pos operator-(Pos other) const { return {dan - other.dan, suji - other.suji}; }
    constexpr bool operator==(const Pos&) const = default;
};
