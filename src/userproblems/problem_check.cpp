#include "userproblems/problem_check.h"

#include <algorithm>

#include "engine/core/board_data.h"
#include "engine/core/placement_rules.h"

bool isWellFormed(const QB::UserProblemDto& problem) {
    const bool unchecked = problem.active == QB::UserProblemDto::unfinished && problem.te == 0;
    if (!unchecked && (problem.te <= 0 || problem.te % 2 == 0)) return false;

    Kyokumen position;
    if (!BoardData::read(problem.board_data, position) || PlacementRules::breaks(position) ||
        std::ranges::count(allSquares, EOU, [&](Pos square) { return position.Board[square]; }) != 1) {
        return false;
    }
    // The editor posts no position whose defender is already in check: the attacker would take the king.
    constexpr int defender = 1;
    return problem.active != QB::UserProblemDto::published || !position.inCheck(defender);
}
