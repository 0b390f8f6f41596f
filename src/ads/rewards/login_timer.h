#pragma once

#include "runtime/component.h"
#include "shell/save_data.h"

/// Restores the daily allowances on a new day of the device's calendar, and sends the balances and the player's name
/// to the server whenever the app is left.
class LoginTimer : public Component {
public:
    static inline const Saved<int>& LifeWatchLimit = SaveData::LifeWatchLimit;
    static inline const Saved<int> DailyBest{"DailyBestSave"};
    /// The latest day seen; year 0 before the first.
    static inline const Saved<int> Year{"YearSave"}, Month{"MonthSave"}, Day{"DaySave"};
    static inline const Saved<int> OneLoginSecond{"OneLoginSecondSave"};
    static inline const Saved<int> OnePlayCount{"OnePlayCountSave"};
    static inline const Saved<int> VideoCoolTime{"VideoCoolTimeSave"};

    static void DayJudge();
    static void UserDataSend();

protected:
    void onStart() override { DayJudge(); }
    void onResume() override { DayJudge(); }
    void onPause() override { UserDataSend(); }
    void onQuit() override { UserDataSend(); }
};
