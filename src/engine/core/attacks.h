#pragma once

#include <array>
#include <cstdint>

#include "engine/core/board_grid.h"
#include "engine/core/koma.h"
#include "engine/core/koma_rules.h"
#include "engine/core/pos.h"
#include "engine/core/square_set.h"

/// Who attacks a square, found by looking outward from it. Squares are given as cells of `BoardGrid`.
namespace Attacks {

/// [slot]: what a step adds to a cell.
inline constexpr auto stride = [] {
    std::array<int, slotCount> strides{};
    for (int slot = 0; slot < slotCount; ++slot) strides[slot] = BoardGrid::cellOf(Pos{} + KomaRules::Direct[slot]);
    return strides;
}();

/// [side][code]: how that side's pieces move. Everything else, the wall included, does not move at all.
inline constexpr auto movement = [] {
    std::array<std::array<Movement, OUT_BD + 1>, 2> table{};
    for (int code = 0; code < komaCodeCount; ++code) table[sideOf(toKoma(code))][code] = movementOf(toKoma(code));
    return table;
}();

constexpr bool hasSlot(unsigned slots, int slot) {
    return (slots >> slot & 1) != 0;
}

constexpr bool belongsTo(int side, KOMAINF koma) {
    return movement[side][koma].steps != 0;
}

/// Only a knight can leave the grid, by jumping over the wall.
constexpr bool inGrid(int cell) {
    return cell >= 0 && cell < BoardGrid::cellCount;
}

inline constexpr int longestSlide = boardSize - 1;

/// [dan + 8][suji + 8] of a displacement: the step or the slide that makes it.
inline constexpr auto movementByDisplacement = [] {
    std::array<std::array<Movement, 2 * longestSlide + 1>, 2 * longestSlide + 1> table{};
    for (int slot = 0; slot < slotCount; ++slot) {
        const Direction step = KomaRules::Direct[slot];
        table[longestSlide + step.dan][longestSlide + step.suji].steps = 1U << slot;
        for (int length = 2; slot < neighbourSlotCount && length <= longestSlide; ++length) {
            table[longestSlide + step.dan * length][longestSlide + step.suji * length].slides = 1U << slot;
        }
    }
    return table;
}();

constexpr Movement movementFor(Pos displacement) {
    return movementByDisplacement[longestSlide + displacement.dan][longestSlide + displacement.suji];
}

/// A piece that moves as `own` could make the displacement on an empty board.
constexpr bool covers(Movement own, Pos displacement) {
    const Movement needed = movementFor(displacement);
    return ((own.steps & needed.steps) | (own.slides & needed.slides)) != 0;
}

/// The bit of the slot that leads from one square to another; 0 when none does.
constexpr unsigned slotBitToward(Pos from, Pos to) {
    const Movement needed = movementFor(to - from);
    return needed.steps | needed.slides;
}

/// The first piece or wall after `cell`.
constexpr int nextOccupied(const BoardGrid& board, int cell, int step) {
    do {
        cell += step;
    } while (board.at(cell) == EMPTY);
    return cell;
}

/// A piece of `side` could move to `target`, whatever stands there.
bool isAttacked(const BoardGrid& board, int side, int target);
/// The pieces that could.
SquareSet attackersOf(const BoardGrid& board, int side, int target);

/// The pieces of `shieldSide` that alone stand between `king` and a slider of `sliderSide`. Those of the king's own
/// side are pinned; those of the slider's side uncover a check when they leave the line.
SquareSet shieldsOf(const BoardGrid& board, int king, int sliderSide, int shieldSide);

/// The cells from which some piece of `side` would attack `target`, taken or not.
SquareSet vantagePoints(const BoardGrid& board, int side, int target);

}  // namespace Attacks
