/*
 * Finds attackers by walking outward from a square until something stands in the way, then asking
 * whether that piece moves back along the same line. findAttacker holds this search: isAttacked
 * ends it at the first hit, while attackersOf lets it run on to collect them all. The walks need
 * no bounds check, because the wall around the board is not EMPTY and stops them.
 */
#include "engine/core/attacks.h"

namespace Attacks {
namespace {

constexpr int knightJumpCount = 2;

constexpr int knightStride(int side, int jump) {
    // The knight slots follow the neighbour slots, two for each side, so side 1's first jump is at
    // neighbourSlotCount + 2.
    return stride[neighbourSlotCount + side * knightJumpCount + jump];
}

/// Calls `stopAt` with each attacker until it answers true, and tells whether it did.
template <class Visitor>
bool findAttacker(const BoardGrid& board, int side, int target, Visitor stopAt) {
#pragma GCC unroll 8
    for (int slot = 0; slot < neighbourSlotCount; ++slot) {
        // The stride is negated because a piece that moves along a slot reaches the target from
        // the opposite direction.
        const int cell = nextOccupied(board, target, -stride[slot]);
        const Movement moves = movement[side][board.at(cell)];
        const bool adjacent = cell == target - stride[slot];
        // A neighbour needs only a step in this direction; a piece farther off must slide.
        if (hasSlot(adjacent ? moves.steps : moves.slides, slot) && stopAt(cell)) return true;
    }
    for (int jump = 0; jump < knightJumpCount; ++jump) {
        const int cell = target - knightStride(side, jump);
        // The grid test must come first, since a jump can land outside the cells that `at` may
        // read.
        if (inGrid(cell) && board.at(cell) == withSide(side, KE) && stopAt(cell)) return true;
    }
    return false;
}

}  // namespace

bool isAttacked(const BoardGrid& board, int side, int target) {
    return findAttacker(board, side, target, [](int) { return true; });
}

SquareSet attackersOf(const BoardGrid& board, int side, int target) {
    SquareSet attackers;
    findAttacker(board, side, target, [&](int cell) {
        attackers.insert(cell);
        return false;
    });
    return attackers;
}

SquareSet shieldsOf(const BoardGrid& board, int king, int sliderSide, int shieldSide) {
    SquareSet shields;
#pragma GCC unroll 8
    for (int slot = 0; slot < neighbourSlotCount; ++slot) {
        const int shield = nextOccupied(board, king, -stride[slot]);
        // The wall belongs to no side, so this also keeps the second walk from starting there and
        // leaving the grid.
        if (!belongsTo(shieldSide, board.at(shield))) continue;
        const int behind = nextOccupied(board, shield, -stride[slot]);
        if (hasSlot(movement[sliderSide][board.at(behind)].slides, slot)) shields.insert(shield);
    }
    return shields;
}

SquareSet vantagePoints(const BoardGrid& board, int side, int target) {
    SquareSet points;
    for (int slot = 0; slot < neighbourSlotCount; ++slot) {
        int cell = target;
        // The cell that ends the walk is inserted as well, so an occupied cell counts, and wall
        // cells can be in the set.
        do {
            cell += stride[slot];
            points.insert(cell);
        } while (board.at(cell) == EMPTY);
    }
    for (int jump = 0; jump < knightJumpCount; ++jump) {
        const int cell = target - knightStride(side, jump);
        if (inGrid(cell)) points.insert(cell);
    }
    return points;
}

}  // namespace Attacks
