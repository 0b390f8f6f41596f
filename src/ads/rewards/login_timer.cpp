/*
 * Compares the device's date with the latest one stored to renew the daily values, and passes the
 * current balances and ranking name to the server.
 */
#include "ads/rewards/login_timer.h"

#include <tuple>

#include "runtime/date_time.h"
#include "runtime/run_modes.h"
#include "server/ranking/ranking_counters.h"
#include "server/services/service.h"
#include "server/settings/server_key_get.h"

void LoginTimer::DayJudge() {
    if (RunModes::accountDeleted) return;
    RankingCounters::DayJudge();

    const DateTime::Fields today = Clock::now().fields();
    // Year decides first, then month, then day; a clock set back renews nothing and keeps the
    // later date.
    if (std::tuple(today.year, today.month, today.day) > std::tuple(Year.get(), Month.get(), Day.get())) {
        // The very first run only records the date.
        if (Year != 0) {
            LifeWatchLimit = ServerKeyGet::ServerVideoCountLimitLife;
            DailyBest = 0;
        }
        Year = today.year;
        Month = today.month;
        Day = today.day;
    }
    Preferences::save();
}

void LoginTimer::UserDataSend() {
    using Quill::WebService::Service;
    Service::UpdateInt03(SaveData::Diamond);
    Service::UpdateInt04(SaveData::Sakin);
    Service::UpdateUserName(RankingCounters::RankingUserName.get());
}
