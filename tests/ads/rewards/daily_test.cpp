/*
 * Checks what a new calendar day brings: a login gift with its counters and stamp dialog, and a
 * refilled daily allowance. The login tests hand a date to the manager, then compare its static
 * counters and the saved balance as one array. Time is then run on by hand, because the dialog
 * opens and stamps later than the login call. The allowance test sets the clock and calls the
 * judge directly.
 */
#include "ads/rewards/login/login_bonus_manager.h"
#include "ads/rewards/login_timer.h"
#include "server/settings/server_key_get.h"
#include "shell/save_failure_notice.h"
#include "tests/ads/rewards/rewards_fixture.h"
#include "tests/support/store_on_disk.h"

namespace {

using testing::ElementsAre;

class LoginBonus : public RewardsTest {
protected:
    LoginBonus() { step(3); }

    /// The counters as total, days in a row, day of the cycle and sakin.
    std::array<int, 4> loginOn(const char* time) {
        bonus.Login(DateTime::parse(time).value());
        return {LoginBonusManager::TotalLogin, LoginBonusManager::ContinuousLogin,
                LoginBonusManager::ContinuousLoginSub, SaveData::Sakin};
    }

    // Joins the states of the cycle's coins, one digit a day from the first: 2210000 is two
    // earlier days, today stamped and four days still to come.
    std::string icons() const {
        std::string states;
        for (int day = 0; day < LoginBonusManager::cycleDays; ++day) {
            states += propertyAt(bonus, "LoginBonusDialog.bonusCoin." + std::to_string(day), "state").dump();
        }
        return states;
    }

    LoginBonusManager& bonus = World::add<LoginBonusManager>();
};

// Days count by date and not by hours: two minutes across midnight make a new day, and 00:01 to
// 23:00 makes none. A missed day sets the run back to 1, while the total and the day of the cycle
// go on to 3.
TEST_F(LoginBonus, CountsCalendarDays) {
    EXPECT_THAT(loginOn("2026-01-31 23:59"), ElementsAre(1, 1, 1, 1));
    EXPECT_THAT(loginOn("2026-02-01 00:01"), ElementsAre(2, 2, 2, 2));
    EXPECT_THAT(loginOn("2026-02-01 23:00"), ElementsAre(2, 2, 2, 2)) << "the same day";
    EXPECT_THAT(loginOn("2026-01-20 09:00"), ElementsAre(2, 2, 2, 2)) << "an earlier day";
    EXPECT_THAT(loginOn("2026-02-03 09:00"), ElementsAre(3, 1, 3, 3)) << "after a missed day";
    LoginBonusManager::LoginBonusGetDate = "yesterday";
    EXPECT_THAT(loginOn("2026-02-03 10:00"), ElementsAre(4, 1, 4, 4)) << "an unreadable date";
}

TEST_F(LoginBonus, WaitsForAnOpenDialogAndThenStampsToday) {
    Dialog other{World::add<Component>(), "other"};
    other.show();
    // Two days are already behind, so the login makes this the third: its digit turns from 0 to 1
    // only after the other dialog has gone.
    LoginBonusManager::ContinuousLoginSub = 2;
    loginOn("2026-01-05");
    wait(2);
    EXPECT_FALSE(shown(bonus, "LoginBonusDialog"));
    other.hide();
    step(30);
    EXPECT_EQ(icons(), "2200000");
    step(15);
    EXPECT_EQ(icons(), "2210000");
}

/// The day's gift is announced only once it is on the disk with the mark that it was given: on a disk that refuses the
/// write neither is kept, the player is told why, and the same day gives it once the disk takes writes again.
TEST_F(LoginBonus, IsAnnouncedOnlyOnceItIsSaved) {
    const StoreOnDisk disk;
    network.finished.clear();
    disk.refuseWrites();
    EXPECT_THAT(loginOn("2026-02-01 09:00"), ElementsAre(0, 0, 0, 0));
    EXPECT_FALSE(shown(bonus, "LoginBonusDialog"));
    const auto* notice = World::find<SaveFailureNotice>();
    ASSERT_TRUE(notice);
    EXPECT_TRUE(shown(*notice, "saveFailedDialog"));
    EXPECT_THAT(history(), ElementsAre());
    tap(*notice, "saveFailedDialog.Close");

    disk.allowWrites();
    EXPECT_THAT(loginOn("2026-02-01 10:00"), ElementsAre(1, 1, 1, 1));
    step(1);
    EXPECT_TRUE(shown(bonus, "LoginBonusDialog"));
    EXPECT_EQ(disk.onDisk("SakinSave"), 1);
    EXPECT_EQ(disk.onDisk("TotalLoginSave"), 1);
    EXPECT_THAT(history(), ElementsAre("8 Coin 0 0 1 1"));
}

TEST_F(LoginBonus, IsNotGivenWithoutTheServersTime) {
    server.reset();
    settle();
    EXPECT_EQ(SaveData::Sakin, 0);
    EXPECT_FALSE(shown(bonus, "LoginBonusDialog"));
}

using DayChange = RewardsTest;

// The visit on 2023-12-31 must not move the remembered date back, or the second 2024-02-01 would
// restore again. 2025-01-01 has a smaller month than 2024-02-01, so the year has to count first.
TEST_F(DayChange, OnlyALaterDateRestoresTheAllowance) {
    ServerKeyGet::ServerVideoCountLimitLife = 3;
    const std::pair<const char*, bool> visits[] = {{"2024-01-31", false}, {"2024-01-31 23:59", false},
                                                   {"2024-02-01", true},  {"2023-12-31", false},
                                                   {"2024-02-01", false}, {"2025-01-01", true}};
    for (const auto& [time, newDay] : visits) {
        // Both are spoiled before each visit, so that a value restored by an earlier one cannot
        // pass for a fresh one.
        LoginTimer::LifeWatchLimit = 1;
        LoginTimer::DailyBest = 9;
        Clock::set(DateTime::parse(time).value());
        LoginTimer::DayJudge();
        EXPECT_EQ(LoginTimer::LifeWatchLimit, newDay ? 3 : 1) << time;
        EXPECT_EQ(LoginTimer::DailyBest, newDay ? 0 : 9) << time;
    }
}

}  // namespace
