#pragma once

#include <span>

#include "catalogue/difficulty.h"
#include "catalogue/problem_file.h"
#include "catalogue/tumeshogi_data.h"

/// The built-in problems, one table per difficulty. Stage n is entry n - 1; entries never move or change.
class StageManager {
    const ProblemTables tables;

public:
    using Table = std::span<const TumeshogiData>;

    /// Reads the shipped problems. A missing or damaged file is logged and leaves every table empty.
    StageManager();
    explicit StageManager(ProblemTables problems);
    StageManager(const StageManager&) = delete;
    StageManager& operator=(const StageManager&) = delete;

    /// The table being played; empty until one is chosen.
    Table stageData;
    const Table stageDataEasy;
    const Table stageDataNormal;
    const Table stageDataHard;
    const Table stageDataMaster;

    /// The number of stages in `stageData`.
    int STAGE_MAX() const { return static_cast<int>(stageData.size()); }

    /// Points `stageData` at the table of `currentDifficulty`; a value outside the enum changes nothing.
    void DifficulteChange();

    /// The table of a difficulty, the Easy one for a value outside the enum.
    Table GetStageDirect(Difficulty dif) const;

    /// The tutorial's mate in three, which is in no table.
    static TumeshogiData GetTutorialTumeshogiData();
};
