/*
 * Keeps the player's ranking name and figures in the saved values and sends them to the servers.
 * `DayJudge` clears bests that have run out, `UpdateRankingScore` adds points and may upload, and
 * `rename` ties a new name to the server's answer. The points by level and the time-attack bests
 * are separate sets of values.
 */
#include "server/ranking/ranking_counters.h"

#include <utility>

#include "platform/utility.h"
#include "server/ranking/ranking_server_manager.h"
#include "server/ranking/ranking_service.h"
#include "server/userproblems/user_problem_manager.h"
#include "shell/save_data.h"
#include "shell/save_then_confirm.h"

using Quill::WebService::RankingService;

bool RankingCounters::rename(const std::string& name, Quill::Callbacks timeAttack) {
    // Read before the change, since afterwards the old name is gone from the store.
    const std::string before = RankingUserName.get();
    return changeThenConfirm(
        [&] { RankingUserName = name; },
        [&] {
            // The old name is captured by value, because the answer may come after this call has
            // returned. It is restored before the caller's own handler runs, so that handler
            // already sees it.
            timeAttack.failure = [before, failure = std::move(timeAttack.failure)](Quill::JsonOperation* operation) {
                Preferences::saveChange([&] { RankingUserName = before; });
                if (failure) failure(operation);
            };
            RankingService::UpdateName(name, std::move(timeAttack));
            QB::RankingServerManager::UpDateRankingNameList(Utility::GenerateId(), name);
            QB::UserProblemManager::UpDateUserProblemNameList(Utility::GenerateId(), name);
        });
}

const Saved<int>& RankingCounters::stageCounter(Difficulty difficulty) {
    if (difficulty == Difficulty::Normal) return RankingWeek;
    return difficulty == Difficulty::Hard ? RankingDaily : RankingTotal;
}

void RankingCounters::DayJudge() {
    const DateTime now = Clock::now();
    const DateTime today = now.date();
    // An empty or unreadable date counts as now, so a first run clears nothing.
    const DateTime lastDay = DateTime::parse(RankingLastLoginDay.get()).value_or(now).date();
    if (today > lastDay) RankingDailyInitialize();
    // Compares with this week's Monday. Example: on a Wednesday it goes back 2 days, so a last
    // check on Sunday clears the week and one on Monday does not.
    if (today.addDays(-today.daysSinceMonday()) > lastDay) RankingWeekInitialize();
    RankingLastLoginDay = now.format();
}

void RankingCounters::RankingDailyInitialize() {
    // Only the time-attack best is cleared; `RankingDaily` and the daily points by level stay.
    RankingDaily2 = 0;
    Preferences::save();
}

void RankingCounters::RankingWeekInitialize() {
    RankingWeek2 = 0;
    Preferences::save();
}

void RankingCounters::InsertRanking(Quill::Callbacks callbacks) {
    // Set before the request goes out, so it marks the attempt and stays even if the upload fails.
    RankingTodayDate = Clock::now();
    const RankingService::Entry bests{.userName = RankingUserName.get(),
                                      .score = RankingWeek2.get(),
                                      .daily = RankingDaily2.get(),
                                      .total = SaveData::RandomBestScore.get(),
                                      .int01 = 0,
                                      .int02 = 0,
                                      .int03 = 0};
    RankingService::InsertRanking(bests, RankingService::TodayDate(), std::move(callbacks));
}

// The sums stop at the limit instead of overflowing. What is uploaded afterwards are the
// time-attack bests, not the points added here.
void RankingCounters::UpdateRankingScore(int point, int cpuLevel) {
    RankingDailyRecord(cpuLevel, saturatingAdd(RankingDailyLoad(cpuLevel), point));
    RankingWeekRecord(cpuLevel, saturatingAdd(RankingWeekLoad(cpuLevel), point));
    RankingTotalRecord(cpuLevel, saturatingAdd(RankingTotalLoad(cpuLevel), point));
    Preferences::save();
    if (!RankingUserName.get().empty()) InsertRanking();
}

// Covers levels 1 to 10 inclusive; the points for the week and in total are left alone.
void RankingTest::RankingInitialize() {
    for (int level = 1; level <= CpuLvMax; ++level) RankingDailyRecord(level, 0);
}
