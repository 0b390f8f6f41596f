/*
 * Names the mini game's stored values and gives typed access to them. Each `Saved` member is a
 * handle on one key, so being `const` fixes the key and not the value. Values kept per icon or
 * stage go through `numbered`, which joins a base key with a number; a record function and its
 * load function must agree on both key and type. Setting a value is separate from writing the
 * store out, which is up to `Preferences`.
 */
#pragma once

#include <string>

#include "runtime/preferences.h"
#include "shell/saved_list.h"

/// The saved values of the mini game.
struct MiniGameDataManager {
    /// Stages count from 0.
    static constexpr int GameMax = 14;

    /// Copies the totals, the number of unlocked stages and the grade into the player's counters 2 to 7.
    static void SendUserData();

    // The player

    static inline const Saved<int> First{"FirstSave"};
    // The key is what finds the value again: a member can be renamed freely, but a changed key
    // loses what players have stored.
    static inline const Saved<std::string> UserGreeting{"UserGreetingSave"};
    static inline const Saved<int> Grade{"GradeSave"};
    static inline const Saved<int> Rate{"RateSave"};
    static inline const Saved<int> Point{"PointSave"};
    static inline const Saved<int> Icon{"IconSave"};
    static inline const Saved<int> KeepRank{"KeepRankSave"};
    // The key differs from the member's name here, as it does for `DownSendCheck` and
    // `LastGradeUpTime`.
    static inline const Saved<int> UpSendCheck{"RankUpSendCheckSave"};
    static inline const Saved<int> DownSendCheck{"RankDownSendCheckSave"};
    static inline const Saved<std::string> LastLoginTime{"LastLoginTimeSave"};
    static inline const Saved<std::string> LastGradeUpTime{"LastGradeUpSave"};
    static void UserIconGetRecord(int icon, int value) { numbered<int>("UserIconGetSave", icon) = value; }
    static int UserIconGetLoad(int icon) { return numbered<int>("UserIconGetSave", icon); }

    // Totals

    static inline const Saved<int> Play{"PlaySave"};
    static inline const Saved<int> Win{"WinSave"};
    static inline const Saved<int> Lose{"LoseSave"};
    // The figures for the day, the week and all time are separate values. Setting one leaves the
    // others alone, so a caller has to update each that applies.
    static inline const Saved<int> PlayToday{"PlayTodaySave"};
    static inline const Saved<int> WinToday{"WinTodaySave"};
    static inline const Saved<int> LoseToday{"LoseTodaySave"};
    static inline const Saved<int> PlayWeek{"PlayWeekSave"};
    static inline const Saved<int> WinWeek{"WinWeekSave"};
    static inline const Saved<int> LoseWeek{"LoseWeekSave"};
    static inline const Saved<int> TotalScore{"TotalScoreSave"};
    static inline const Saved<int> TotalSendCoin{"TotalSendCoinSave"};
    static inline const Saved<int> TotalSendRepair{"TotalSendRepairSave"};
    static inline const Saved<int> TotalSendRetry{"TotalSendRetrySave"};
    static inline const Saved<int> TotalSendRelease{"TotalSendReleaseSave"};

    // By stage

    static void BestRecord(int stage, float value) { numbered<float>("BestSave", stage) = value; }
    static float BestLoad(int stage) { return numbered<float>("BestSave", stage); }
    // Stores the average as given; it is not worked out from `CountLoad`, so the caller keeps the
    // two in step.
    static void AvgRecord(int stage, float value) { numbered<float>("AvgSave", stage) = value; }
    static float AvgLoad(int stage) { return numbered<float>("AvgSave", stage); }
    static void CountRecord(int stage, int value) { numbered<int>("CountSave", stage) = value; }
    static int CountLoad(int stage) { return numbered<int>("CountSave", stage); }
    static void TutorialRecord(int stage, int value) { numbered<int>("TutorialSave", stage) = value; }
    static int TutorialLoad(int stage) { return numbered<int>("TutorialSave", stage); }
    // `SendUserData` counts a stage as unlocked when this value is not 0. It reads stages 0 to 13,
    // so a value stored under 14 would not be counted.
    static void RockRecord(int stage, int value) { numbered<int>("RockSave", stage) = value; }
    static int RockLoad(int stage) { return numbered<int>("RockSave", stage); }
    // The time is kept as the text given, with no check of its format.
    static void RockTimeRecord(int stage, const std::string& value) {
        numbered<std::string>("RockTimeSave", stage) = value;
    }
    static std::string RockTimeLoad(int stage) { return numbered<std::string>("RockTimeSave", stage); }
};
