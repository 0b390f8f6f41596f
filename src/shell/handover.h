#pragma once

#include <optional>

#include "catalogue/tumeshogi_data.h"
#include "engine/core/kifu_data.h"
#include "engine/core/modes.h"

// What one screen sets before it opens another. The screen that owns a name derives from its struct or refers to it.

/// What the problem screen is to show. The values stay as they were left, so reloading it replays the problem.
struct ProblemHandover {
    static constexpr int tutorialStage = -1;

    static inline TumeshogiData tumeshogiData;
    /// Only its moves are filled: those of `tumeshogiData`.
    static inline KifuData kifuData;
    /// Counted from 1 in the current table.
    static inline int StageNumber = 1;
    static inline bool Tutorial = false;
    static inline bool& TumeshogiMode = boardModes.tumeshogi;

    static inline bool RandomModeFlg = false;
    static inline int RandomModeClearCount = 0;  ///< Problems solved in this run.
    static inline int RandomModePlayCount = 0;   ///< Problems finished in this run, solved or not.
    static inline float RandomModeTimeMax = 60;
    static inline float RandomModeTimer = 60;  ///< Seconds left.

    /// While set, coming back to the app shows no advertisement of its own.
    static inline bool IsAdPlayinTsumeShogi = false;

    /// Sets the problem, its moves and its number, and `Tutorial` for `tutorialStage`. Changes no scene.
    static void handOver(const TumeshogiData& problem, int stageNumber);

    // Each of these hands a problem over and opens the problem screen. They do nothing while a scene change is under
    // way, so that a second tap cannot swap the problem, nor for a stage that the table does not have.

    /// A stage of the current table. Giving a fade time leaves the back target as it is.
    static void openStage(int stageNumber);
    static void openStage(int stageNumber, float fadeTime);
    static void openTutorial();
    /// A mate in one drawn at random, as part of the current run. The Easy table becomes the current one.
    static void openRandomStage();

    /// Begins a run against the clock.
    static void RandomModeInitialize();
};

struct GameHandover {
    /// While set, no results, records or history events are sent to the server.
    static inline bool DataNotSend = false;
};

struct ReviewHandover {
    /// The game that the review screen is to show.
    static inline std::optional<KifuData> kifuData;
    /// The move at which it opens.
    static inline int kifuStartTurn = 0;
    /// Side 0's evaluation after each move. What is missing reads as 0.
    static inline std::vector<int> gameSituationLog;

    /// A longer game is not offered for review.
    static constexpr int kansouMaxTurn = 500;
};
