/*
 * Stores time-attack and stage-progress results and builds their ranked lists. Both uploads go
 * through `upload`, which numbers them in `upload_order`; the lists use that number to add the
 * latest uploaders to the best rows. Time-attack rows also carry a day and a week, on which
 * `TimeAttackList` filters before it fills the gap down to a late uploader with nulls. Renames and
 * score changes update the stored row without renumbering it.
 */
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "localserver/services/services.h"

// A request for a list does not say who is asking, but the ranking screen always uploads just before it asks.
// So every list holds the best players and, however far down they are, those who uploaded last.

namespace Backend {
namespace {

constexpr int RecentUploaderCount = 20;
constexpr int StageListLength = 100;
constexpr std::size_t TimeAttackListLength = 200;

// The 20 are taken from the whole table before a caller applies its period, so a recent uploader
// from another week drops out and nobody takes their place.
std::string selectRecentUploaders(const std::string& table) {
    return "SELECT id FROM " + table + " WHERE upload_order > 0 ORDER BY upload_order DESC LIMIT " +
           std::to_string(RecentUploaderCount);
}

/// Makes `row` the sender's row of the table.
void upload(const Call& call, const std::string& table, Json row) {
    row["generate_id"] = call.sender();
    row["update_datetime"] = call.now.text;
    // One above the highest so far, or 1 in an empty table: after 41 comes 42. A repeated upload
    // thus moves the player back to the front of the recent ones.
    row["upload_order"] = call.db.rows("SELECT coalesce(max(upload_order), 0) + 1 AS next FROM " + table)[0]["next"];
    call.db.upsert(table, row);
}

Json uploadTimeAttack(const Call& call) {
    const Form& form = call.form;
    // The player's own date, since their day and week begin by their own clock; but it must be theirs now.
    const Date day = form.has("date_int") ? form.date("date_int") : call.now.date;
    if (!day.isTodaySomewhereAt(call.now.unixTime)) {
        throw Refusal(HttpStatus::BadRequest, "date_int is not today anywhere");
    }
    Json row = form.record({"int01", "int02", "int03"}, {"country_code", "user_name", "app_ver", "model"});
    for (const char* best : {"score", "daily", "total"}) {
        if (form.has(best)) row[best] = form.number(best, NotNegative);
    }
    // `TimeAttackList` matches these numbers for equality, so both sides must derive them alike.
    // An upload on a Wednesday gets the Monday two days earlier as its week.
    row.update({{"day", day.number()}, {"week", day.monday().number()}});
    upload(call, "time_attack", std::move(row));
    return {};
}

/// Succeeds without a row too: a player may rename before their first upload.
Json changeTimeAttack(const Call& call, const Json& changes) {
    // `day` and `week` keep the values of the last upload, so a changed score still ranks in that
    // period.
    call.db.update("time_attack", changes, "generate_id", call.sender("generateId"));
    return {};
}

enum class Period { Day, Week, AllTime };

/// One time-attack list: the rows of a period, best first by one column, and the earlier player first among equals.
class TimeAttackList {
public:
    TimeAttackList(const Call& call, std::string column, Period period) : db(call.db), column(std::move(column)) {
        // The all-time list leaves before `date_int` is read, so its requests need not send one.
        if (period == Period::AllTime) return;
        const Date date = call.form.date("date_int");
        inPeriod = period == Period::Day ? "day = ?1" : "week = ?1";
        periodStart = (period == Period::Day ? date : date.monday()).number();
    }

    Json rows() const {
        Json list = db.rows(SelectRow + where("TRUE") + bestFirst() + " LIMIT ?2", {periodStart, TimeAttackListLength});
        if (list.size() < TimeAttackListLength) return list;

        // The client reads a player's place off the index of their row, so the rows left out stay as nulls.
        const std::string recent = where("id IN (" + selectRecentUploaders("time_attack") + ")", " NOT INDEXED");
        // Stands ahead of the real rows, so the first distance is that player's index, counted
        // from 0.
        Json above = {{"id", 0}, {"value", std::numeric_limits<std::int64_t>::max()}};
        std::size_t index = 0;
        std::size_t listed = list.size();
        for (const Json& player : db.rows("SELECT id, " + column + " AS value" + recent + bestFirst(), {periodStart})) {
            index += distance(above, player);
            above = player;
            // `listed` counts places covered, not elements, since a run of nulls is pushed as one
            // element. With 200 listed, a player at index 150 is skipped; one at 250 adds a run of
            // 50 and their row, making `listed` 251; one at 252 then adds a run of 1.
            if (index < listed) continue;
            if (index > listed) list.push_back(nullRun(index - listed));
            list.push_back(db.rows(SelectRow + " FROM time_attack WHERE id = ?", {player["id"]})[0]);
            listed = index + 1;
        }
        return list;
    }

private:
    static inline const std::string SelectRow =
        "SELECT generate_id AS generateId, country_code AS countryCode, user_name AS userName, score, daily, total, "
        "int01, int02, int03, update_datetime AS updateDatetime";

    // SQLite wants the hint between the table name and WHERE. `NOT INDEXED` there rules out the
    // secondary indexes when only a few recent ids are wanted.
    std::string where(const std::string& condition, const std::string& indexHint = "") const {
        return " FROM time_attack" + indexHint + " WHERE " + inPeriod + " AND " + condition;
    }

    std::string bestFirst() const { return " ORDER BY " + column + " DESC, id"; }

    /// The rows from `upper` up to but not including `lower`. Each of the three counts is one run of the index.
    std::size_t distance(const Json& upper, const Json& lower) const {
        const auto count = [this](const std::string& condition) { return "(SELECT count(*)" + where(condition) + ")"; };
        // From value 90, id 4 to value 80, id 7 the sum takes the 90s from id 4 on, everything
        // between the two values, and the 80s below id 7. With equal values the first and last
        // parts would overlap, so one id range is counted instead.
        const std::string sameValue = count(column + " = ?2 AND id >= ?3 AND id < ?5");
        const std::string lowerValue = count(column + " = ?2 AND id >= ?3") + " + " +
                                       count(column + " < ?2 AND " + column + " > ?4") + " + " +
                                       count(column + " = ?4 AND id < ?5");
        return db.rows("SELECT " + (upper["value"] == lower["value"] ? sameValue : lowerValue) + " AS distance",
                       {periodStart, upper["value"], upper["id"], lower["value"], lower["id"]})[0]["distance"];
    }

    Database& db;
    std::string column;
    // True for the all-time list, whose `periodStart` stays 0, and it keeps `?1` in use so that
    // all periods bind the same values.
    std::string inPeriod = "?1 = 0";
    int periodStart = 0;
};

Json uploadStageProgress(const Call& call) {
    upload(call, "stage_progress",
           {{"country_code", call.form.text("countryCode")},
            {"user_name", call.form.text("userName")},
            {"one", call.form.number("one", NotNegative)},
            {"three", call.form.number("three", NotNegative)},
            {"five", call.form.number("five", NotNegative)}});
    return {};
}

Json renameInStageProgress(const Call& call) {
    call.db.update("stage_progress", {{"user_name", call.form.text("userName")}}, "generate_id", call.sender());
    return {};
}

Json stageProgressList(const Call& call) {
    static constexpr std::array ColumnByType{"one", "three", "five"};
    const int type = call.form.number("type", {0, int(ColumnByType.size()) - 1});
    const std::string bestFirst = std::string(" ORDER BY ") + ColumnByType.at(type) + " DESC, id";
    const std::string best = "SELECT id FROM stage_progress" + bestFirst + " LIMIT ?2";
    // SQLite takes ORDER BY and LIMIT only at the end of a compound SELECT, so each half is
    // wrapped in its own. UNION drops ids found in both, leaving at most 120 rows, which the outer
    // query sorts again.
    const std::string sql =
        "SELECT id, generate_id, country_code, user_name, ?1 AS type, one, three, five FROM stage_progress"
        " WHERE id IN (SELECT id FROM (" +
        best + ") UNION SELECT id FROM (" + selectRecentUploaders("stage_progress") + "))" + bestFirst;
    return {{"rankingList", call.db.rows(sql, {type, StageListLength})}};
}

}  // namespace

void addRankingRoutes(Routes& routes) {
    // The handler copies `column` and `period` because it outlives this call; `routes` is used
    // only while the lists are being added, so a reference will do.
    const auto addList = [&routes](const std::string& operation, const std::string& column, Period period) {
        routes
            .older(operation,
                   [column, period](const Call& call) {
                       return Json{{"list", TimeAttackList(call, column, period).rows()}};
                   })
            .access = Access::Reads;
    };
    addList("ranking/loadRankingHigh", "score", Period::Week);
    addList("ranking/loadRankingDaily", "daily", Period::Day);
    addList("ranking/loadRankingTotal", "total", Period::AllTime);
    addList("ranking/loadRankingInt01", "int01", Period::Week);
    addList("ranking/loadRankingInt02", "int02", Period::Day);
    addList("ranking/loadRankingInt03", "int03", Period::AllTime);
    routes.older("ranking/replaceRanking", uploadTimeAttack);
    routes.older("ranking/updateRankingName", [](const Call& call) {
        return changeTimeAttack(call, {{"user_name", call.form.text("userName")}});
    });
    routes.older("ranking/updateScore", [](const Call& call) {
        return changeTimeAttack(call, {{"score", call.form.number("score", NotNegative)}});
    });
    routes.older("ranking/updateTotal", [](const Call& call) {
        return changeTimeAttack(call, {{"total", call.form.number("total", NotNegative)}});
    });

    routes.newer("Ranking/GetRankingList", stageProgressList).access = Access::Reads;
    routes.newer("Ranking/InsertRankingList", uploadStageProgress);
    routes.newer("Ranking/UpDateRankingNameList", renameInStageProgress);
}

}  // namespace Backend
