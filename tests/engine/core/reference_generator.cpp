/*
 * Generates legal moves the slow way, as a yardstick for the engine's generator. `reach` follows
 * the move tables from one square, and both the board moves and the search for checking pieces
 * rest on it. `legalMoves` collects board moves and drops, throws out those that `isIllegal`
 * rejects after playing them on a copy, and sorts the rest if the side is in check. The order of
 * the loops is part of the result.
 */
#include "tests/engine/core/reference_generator.h"

#include <algorithm>
#include <cstdlib>

namespace Reference {
namespace {

bool owns(int side, KOMAINF koma) {
    return koma != EMPTY && sideOf(koma) == side;
}

/// The rank as `side` counts it: 1 is the farthest.
int rankFor(int side, Pos square) {
    return side == 0 ? 10 - square.dan : square.dan;
}

// True where an unpromoted piece could never move again: pawn and lance on the farthest rank,
// knight on the farthest two. For side 0, dan 9 counts as rank 10 - 9 = 1.
bool isStuck(int side, KOMAINF kind, Pos square) {
    return ((kind == FU || kind == KY) && rankFor(side, square) == 1) || (kind == KE && rankFor(side, square) <= 2);
}

// Squares the piece attacks or can move to, with no regard to its own king. A square held by its
// own side is left out.
std::vector<Pos> reach(const Kyokumen& position, Pos from) {
    const KOMAINF koma = position.Board[from];
    std::vector<Pos> squares;
    for (int slot = 0; slot < slotCount; ++slot) {
        if (!KomaRules::canGo[slot][koma]) continue;
        for (Pos to = from + KomaRules::Direct[slot]; to.onBoard(); to = to + KomaRules::Direct[slot]) {
            if (!owns(sideOf(koma), position.Board[to])) squares.push_back(to);
            // The first occupied square ends the walk, so an enemy piece is the last square
            // reached. A piece that cannot slide in this direction stops after one step.
            if (position.Board[to] != EMPTY || !KomaRules::canJump[slot][koma]) break;
        }
    }
    return squares;
}

void addBoardMoves(const Kyokumen& position, int side, std::vector<Te>& moves) {
    for (const Pos from : allSquares) {
        const KOMAINF koma = position.Board[from];
        if (!owns(side, koma)) continue;
        for (const Pos to : reach(position, from)) {
            const bool must = isStuck(side, kindOf(koma), to);
            // Entering or leaving the last three ranks is enough, hence the smaller of the two
            // ranks: from rank 4 to rank 3 gives 3, and the piece may promote.
            const bool may = KomaRules::PromateAble[koma] && std::min(rankFor(side, from), rankFor(side, to)) <= 3;
            // The promoted form goes first, an order the later stable sort keeps. A pawn reaching
            // the last rank yields this form alone.
            if (must || may) moves.emplace_back(from, to, koma, true);
            if (!must) moves.emplace_back(from, to, koma, false);
        }
    }
}

void addDrops(const Kyokumen& position, int side, std::vector<Te>& moves) {
    for (const KOMAINF kind : {FU, KY, KE, GI, KI, KA, HI}) {
        if (position.Hand[side][kind] == 0) continue;
        const KOMAINF koma = withSide(side, kind);
        for (const Pos to : allSquares) {
            const bool secondPawn = kind == FU && position.GetKomaCountFromType(to.suji, koma) > 0;
            if (position.Board[to] == EMPTY && !isStuck(side, kind, to) && !secondPawn) {
                moves.emplace_back(Pos{}, to, koma, false);
            }
        }
    }
}

// Takes the position by value, so the trial move never touches the caller's board.
bool isIllegal(Kyokumen position, int side, const Te& te) {
    position.Move(side, te);
    if (!checkers(position, side).empty()) return true;
    const bool pawnDrop = te.isDrop() && kindOf(te.koma) == FU;
    // A pawn dropped in front of the king may not be mate. The nested `legalMoves` does not
    // recurse further, since no drop can answer a check from the adjacent square and the test for
    // check above has already rejected it.
    return pawnDrop && position.Board[te._to + Direction{side == 0 ? 1 : -1, 0}] == withSide(1 - side, OU) &&
           legalMoves(position, 1 - side).empty();
}

}  // namespace

// A side without a king on the board has no checkers, so nothing counts as check against it.
std::vector<Pos> checkers(const Kyokumen& position, int side) {
    std::vector<Pos> squares;
    for (const Pos from : allSquares) {
        if (!owns(1 - side, position.Board[from])) continue;
        for (const Pos to : reach(position, from)) {
            if (position.Board[to] == withSide(side, OU)) squares.push_back(from);
        }
    }
    return squares;
}

std::vector<Te> legalMoves(const Kyokumen& position, int side) {
    std::vector<Te> moves;
    addBoardMoves(position, side, moves);
    addDrops(position, side, moves);
    std::erase_if(moves, [&](const Te& te) { return isIllegal(position, side, te); });

    if (const std::vector<Pos> checking = checkers(position, side); !checking.empty()) {
        // In check, king moves come first with -1, then the others by distance from the checking
        // piece: 0 takes it, 1 lands next to it. With two checkers the first one serves for
        // measuring, which is enough because only the king can move then.
        std::ranges::stable_sort(moves, {}, [&](const Te& te) {
            const Pos away = te._to - checking.front();
            return kindOf(te.koma) == OU ? -1 : std::max(std::abs(away.dan), std::abs(away.suji));
        });
    }
    return moves;
}

}  // namespace Reference
