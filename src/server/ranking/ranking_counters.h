#pragma once

#include <string>

#include "catalogue/difficulty.h"
#include "runtime/date_time.h"
#include "runtime/preferences.h"
#include "server/requests/json_operation.h"
#include "shell/bounded_saves.h"
#include "shell/saved_list.h"

/// The player's side of both rankings: their name and their figures. Setting one does not write the store out.
struct RankingCounters {
    /// In UTF-16 units, for every field that takes the name.
    static constexpr int RankingUserNameMax = 16;
    /// Empty until registered. Posted problems carry it too. A longer one in the store reads as its start.
    static inline const SavedText RankingUserName{"RankingUserNameSave", RankingUserNameMax};
    /// Stores a new name and, once the file holds it, sends it to both rankings and the posted problems; `timeAttack`
    /// hears of the first request, and when that fails the name before is stored again. When the disk refuses the
    /// name, the player is told, nothing is sent and it answers false. Since every upload carries the stored name, a
    /// server never keeps one that the device does not.
    static bool rename(const std::string& name, Quill::Callbacks timeAttack = {});

    // Stage progress. Despite their names, these are the highest cleared stages of the mates in one, three and five.

    static inline const Saved<int> RankingTotal{"RankingTotalSave"};
    static inline const Saved<int> RankingWeek{"RankingWeekSave"};
    static inline const Saved<int> RankingDaily{"RankingDailySave"};
    /// Which of the three a difficulty writes; the master difficulty shares the first.
    static const Saved<int>& stageCounter(Difficulty difficulty);

    // Time attack. The best of all time is `SaveData::RandomBestScore`.

    static inline const Saved<int> RankingDaily2{"RankingDaily2Save"};
    static inline const Saved<int> RankingWeek2{"RankingWeek2Save"};
    static inline const Saved<int> RankingTotal2{"RankingTotal2Save"};
    /// When `DayJudge` last ran.
    static inline const Saved<std::string> RankingLastLoginDay{"RankingLastLoginDaySave"};
    /// When the bests were last uploaded in this run.
    static inline DateTime RankingTodayDate;

    /// Clears the day's best if a day has begun since the last check, and the week's if a Monday has.
    static void DayJudge();
    static void RankingDailyInitialize();
    static void RankingWeekInitialize();
    /// Uploads the three bests.
    static void InsertRanking(Quill::Callbacks callbacks = {});

    // Points by the computer's level

    static int RankingDailyLoad(int level) { return numbered<int>(RankingDaily.key(), level); }
    static void RankingDailyRecord(int level, int value) { numbered<int>(RankingDaily.key(), level) = value; }
    static int RankingWeekLoad(int level) { return numbered<int>(RankingWeek.key(), level); }
    static void RankingWeekRecord(int level, int value) { numbered<int>(RankingWeek.key(), level) = value; }
    static int RankingTotalLoad(int level) { return numbered<int>(RankingTotal.key(), level); }
    static void RankingTotalRecord(int level, int value) { numbered<int>(RankingTotal.key(), level) = value; }
    /// Adds to all three, and uploads the bests once the player has a name.
    static void UpdateRankingScore(int point, int cpuLevel);
};

/// A development aid over the daily points by level.
struct RankingTest {
    static constexpr int CpuLvMax = 10;

    static int RankingDailyLoad(int level) { return RankingCounters::RankingDailyLoad(level); }
    static void RankingDailyRecord(int level, int value) { RankingCounters::RankingDailyRecord(level, value); }
    static void RankingInitialize();
};
