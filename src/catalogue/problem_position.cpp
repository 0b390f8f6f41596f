/*
 * Turns a catalogue problem into a board by replaying its game, after checking that there are
 * enough moves.
 */
#include "catalogue/problem_position.h"

#include <vector>

#include "engine/core/move_string.h"

std::optional<Kyokumen> problemPosition(const TumeshogiData& problem) {
    const std::optional<std::vector<Te>> game = MoveString::StringToKifu(problem.kifu);
    if (!game || problem.startTurn < 0 || std::ssize(*game) < problem.startTurn) return std::nullopt;
    Kyokumen position = Kyokumen::startPosition();
    // Side 0 makes ply 0 and the sides alternate, so after 104 moves side 0 is next.
    for (int ply = 0; ply < problem.startTurn; ++ply) position.Move(ply % 2, (*game)[ply]);
    return position;
}
