#pragma once

#include <array>
#include <string>

#include "catalogue/difficulty.h"

/// How far the player has come in each table of built-in problems.
struct StageProgress {
    /// The stars that one cleared stage earns, by difficulty.
    static constexpr std::array<int, allDifficulties.size()> DifficultGetStarArray{1, 1, 1, 1};

    /// The highest stage cleared; 0 for none. A stored value beyond the table reads as its last stage.
    static int StageClear(Difficulty difficulty = currentDifficulty);
    /// For the current difficulty. Progress only grows: a stage that is not higher is ignored.
    static void setStageClear(int stage);

    static std::string KeyString(Difficulty difficulty = currentDifficulty);
};
