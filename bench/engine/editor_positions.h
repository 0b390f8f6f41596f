#pragma once

#include <vector>

#include "catalogue/problem_position.h"
#include "catalogue/stage_manager.h"
#include "play/board/mate_reader.h"
#include "userproblems/editor/composing/composing_rules.h"
#include "userproblems/editor/composing/default_position.h"
#include "userproblems/editor/mate_check.h"

/// What the editor offers to check: every template that it cuts from a built-in problem, and every seventh of those
/// problems whole, as the editor opens them. Those that the check refuses are left out, since it searches nothing.
inline std::vector<Kyokumen> editorPositions() {
    constexpr int wholeStride = 7;
    const StageManager shipped;
    std::vector<Kyokumen> positions;
    int usable = 0;
    for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
        for (const TumeshogiData& row : shipped.GetStageDirect(difficulty)) {
            if (!DefaultPosition::usable(row)) continue;
            const Kyokumen whole = problemPosition(row).value();
            const MateVerdict found = MateReader(PNSSolver::composedBudget)
                                          .provenShortestMate(whole, Composing::attacker, MateCheck::nTetsume);
            positions.push_back(DefaultPosition::trimmed(whole, found.line.moves));
            if (usable++ % wholeStride == 0) positions.push_back(whole);
        }
    }
    std::erase_if(positions, [](const Kyokumen& position) { return position.inCheck(Composing::defender); });
    return positions;
}
