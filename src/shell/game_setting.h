#pragma once

#include "engine/ai/player_type.h"
#include "runtime/preferences.h"

enum class CpuTacticsType { Ibisha, IbishaAnaguma };

/// The choices of a game against the computer that are not about who plays.
struct TacticsGameSetting {
    static constexpr const char* cpuTacticsKey = "cpuTactics";
    static constexpr const char* alwaysHintKey = "alwaysHint";

    static inline const Saved<CpuTacticsType> cpuTactics{cpuTacticsKey};

    /// What is stored is the index of the set-up screen's button, and "on" is the first.
    static bool alwaysHint() { return Preferences::getInt(alwaysHintKey) == 0; }
    static void setAlwaysHint(bool on) { Preferences::setInt(alwaysHintKey, on ? 0 : 1); }
};

/// The player's play settings. The stored ones are read at every access, so all screens see a change at once.
struct GameSetting {
    static inline const Saved<PlayerType> firstPlayer{"firstPlayer", PlayerType::Cpu0};
    static inline const Saved<PlayerType> laterPlayer{"laterPlayer", PlayerType::Cpu1};

    // The computer's level for hints, study and commentary.
    static inline const Saved<int> hintAILevel{"hintAILevel", 1};
    static inline const Saved<int> kentouAILevel{"kentouAILevel", 1};
    static inline const Saved<int> kaisetsuAILevel{"kaisetsuAILevel", 1};

    static inline const Saved<bool> movesMark{"movesMark", true};          ///< Mark the squares a piece can reach.
    static inline const Saved<int> goAbleMark{"goAbleMark"};               ///< The style of those marks.
    static inline const Saved<bool> outeLinePrint{"outeLinePrint", true};  ///< Draw lines of check.
    static inline const Saved<bool> situationGauge{"situationGage", true};
    static inline const Saved<int> moveSpeed{"moveSpeed"};

    static inline const Saved<bool> notSleep{"notSleep", true};
    static inline const Saved<bool> soundBGM{"soundBGM", true};
    static inline const Saved<bool> soundKoma{"soundKoma", true};  ///< All sound effects.

    TacticsGameSetting tacticsGameSetting;

    /// The current game is a guidance game. Neither this nor the next is saved.
    bool shidouMode = false;
    bool kifuAutoPlayMode = false;
};
