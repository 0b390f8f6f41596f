/*
 * Draws a built-in problem and thins its position out to what the mate needs. `trimmed` first
 * marks the squares to keep, reading the untouched position and the mating line, and then moves
 * the rest into the piece box.
 */
#include "userproblems/editor/composing/default_position.h"

#include <array>
#include <vector>

#include "runtime/random.h"
#include "userproblems/editor/composing/composing_rules.h"

namespace DefaultPosition {
namespace {

using Composing::attacker;
using Composing::defender;
using Composing::pieceBox;

/// [dan][suji]: the piece on that square stays.
using KeepTable = std::array<std::array<bool, BoardGrid::width>, BoardGrid::width>;

// A reach of 1 marks up to 3 by 3 squares, a reach of 2 up to 5 by 5. Squares beyond the edge drop
// out, as just the board's own squares are visited.
void keepAround(Pos centre, int reach, KeepTable& noDeletPanel) {
    for (const Pos square : allSquares) {
        const Pos offset = square - centre;
        if (std::abs(offset.dan) <= reach && std::abs(offset.suji) <= reach)
            noDeletPanel[square.dan][square.suji] = true;
    }
}

/// Keeps what bears on the king's next step, and the surroundings of every piece that can give check.
void EOUMovedChack(const Kyokumen& position, KeepTable& noDeletPanel) {
    // The king steps one square, and the neighbours of that square lie up to two away from where
    // it stands now.
    constexpr int stepAndItsNeighbours = 2;
    keepAround(position.kingOf(defender), stepAndItsNeighbours, noDeletPanel);
    for (const Te& check : position.MakeOute(attacker)) {
        if (!check.isDrop()) keepAround(check._from, 1, noDeletPanel);
    }
}

}  // namespace

bool usable(const TumeshogiData& problem) {
    // Even turns belong to side 0, so a problem that starts on turn 3 is left out.
    return problem.startTurn % 2 == attacker;
}

std::optional<int> drawStage(std::span<const TumeshogiData> table) {
    std::vector<int> stages;
    for (int index = 0; index < std::ssize(table); ++index) {
        if (usable(table[index])) stages.push_back(index + 1);
    }
    if (stages.empty()) return std::nullopt;
    return stages[Random::range(0, static_cast<int>(stages.size()))];
}

Kyokumen trimmed(Kyokumen position, std::span<const Te> mateLine) {
    KeepTable noDeletPanel{};
    std::array<bool, OU + 1> dropped{};
    // Has to run before anything is swept away, since it looks for checks in the full position.
    EOUMovedChack(position, noDeletPanel);
    for (const Te& te : mateLine) {
        if (te.isDrop()) {
            dropped[kindOf(te.koma)] = true;
        } else {
            noDeletPanel[te._from.dan][te._from.suji] = true;
        }
        // The king's new surroundings matter too, because they decide where it can go next.
        if (te.koma == EOU) keepAround(te._to, 1, noDeletPanel);
    }

    for (int kind = FU; kind <= OU; ++kind) {
        // With three pawns in hand and a pawn drop in the line, two pawns go to the box and one
        // stays.
        const int kept = dropped[kind] ? 1 : 0;
        while (position.Hand[attacker][kind] > kept)
            Composing::passBetweenHands(position, attacker, toKoma(kind), pieceBox);
    }
    for (const Pos square : allSquares) {
        // Empty squares and the defender's king need no test here, as `takeIntoHand` leaves them
        // alone.
        if (!noDeletPanel[square.dan][square.suji]) Composing::takeIntoHand(position, square, pieceBox);
    }
    return position;
}

}  // namespace DefaultPosition
