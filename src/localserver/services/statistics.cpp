#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "localserver/services/services.h"

namespace Backend {
namespace {

constexpr std::array<std::string_view, 4> WinRateTables{"tbl_win_rate_1", "tbl_win_rate_3", "tbl_win_rate_5",
                                                        "tbl_win_rate_7"};

/// The history events that report the end of a built-in problem; `int01` is 0 when it was solved.
constexpr int ProblemResultEvent = 3;

std::string winRateTable(const Form& form) {
    std::string name = form.text("tblName");
    if (std::ranges::find(WinRateTables, name) == WinRateTables.end()) {
        throw Refusal(HttpStatus::BadRequest, "tblName is not a win-rate table");
    }
    return name;
}

Json countPlay(const Call& call) {
    call.db.run(
        R"(INSERT INTO win_rates (table_name, stage, plays, failures, update_datetime) VALUES (?1, ?2, 1, ?3, ?4)
                   ON CONFLICT DO UPDATE SET plays = plays + 1, failures = failures + ?3, update_datetime = ?4)",
        {winRateTable(call.form), call.form.number("stageNumber", NotNegative), call.form.number("lose", ZeroOrOne),
         call.now.text});
    return {};
}

/// The client reads `avgScore` as the number of plays and `failureRate` as the number of failures.
Json loadWinRate(const Call& call) {
    return {
        {"list", call.db.rows(R"(SELECT plays AS avgScore, failures AS failureRate, update_datetime AS insertDatetime
                                     FROM win_rates WHERE table_name = ? AND stage = ?)",
                              {winRateTable(call.form), call.form.number("stageNum")})}};
}

/// The mean time-attack best and the percentage of failed problems, of one user or, given null, of all.
Json overallFigures(const Call& call, const Json& user) {
    return {{"list", call.db.rows(R"(
        SELECT (SELECT CAST(total(total) / max(count(*), 1) AS INTEGER) FROM time_attack
                WHERE ?1 IS NULL OR generate_id = ?1) AS avgScore,
               (SELECT CAST(100 * total(int01 != 0) / max(count(*), 1) AS INTEGER) FROM history
                WHERE type = ?2 AND (?1 IS NULL OR string01 = ?1)) AS failureRate)",
                                  {user, ProblemResultEvent})}};
}

/// No mode of the game grades shots, so there is never anything to count.
Json loadShotGrades(const Call&) {
    return {{"list", Json::array()}};
}

}  // namespace

void addStatisticsRoutes(Routes& routes) {
    routes.older("loadShogiHistoryCommon/insertWinRate", countPlay);
    routes.older("loadShogiHistoryCommon/loadShogiHistoryCommonUserData", loadWinRate).access = Access::Reads;
    routes
        .older("loadHistoryCommon/loadHistoryCommonUserData",
               [](const Call& call) { return overallFigures(call, call.form.text("generate_id")); })
        .access = Access::Reads;
    routes
        .older("loadHistoryCommon/loadHistoryCommonAllData",
               [](const Call& call) { return overallFigures(call, nullptr); })
        .access = Access::Reads;
    routes.older("loadCommonData/loadHistoryCommonData", loadShotGrades).access = Access::Reads;
}

}  // namespace Backend
