/*
 * Keeps players' mini-game results and looks up opponents and rankings among them. Uploads and
 * single-field changes go to the row of `call.sender()` and are answered with an empty value. The
 * look-ups hand their own condition, order and values to `results`, which runs the query and
 * answers with `list`. The routes at the end tie the handlers to operation names and mark the
 * look-ups as `Access::Reads`.
 */
#include <string>

#include "localserver/services/services.h"

namespace Backend {
namespace {

/// Takes the time in `update_date` with "/" or "-" in its date, and "T" or a blank after it.
const std::string ChangedSince = "update_datetime >= replace(replace(?, '/', '-'), ' ', 'T')";

// `conditionAndOrder` is pasted into the SQL, so it must be fixed text with a `?` for each request
// value, and `values` must follow the order of those marks. The limit is appended last, so a
// caller's ORDER BY decides which 100 rows remain.
Json results(const Call& call, const std::string& conditionAndOrder, Values values) {
    return {{"list", call.db.rows(R"(SELECT generate_id AS generateId, country_code AS countryCode, string01, string02,
                                            type, level, grade, rate, point, icon, play, win, lose, other, data AS data01
                                     FROM mini_game_results WHERE )" +
                                      conditionAndOrder + " LIMIT 100",
                                  values)}};
}

Json replaceResult(const Call& call) {
    Json result = call.form.record({"type", "level", "grade", "rate", "point", "icon", "play", "win", "lose", "other"},
                                   {"country_code", "string01", "string02", "data", "app_ver", "model"});
    // The rankings filter on `update_datetime`, so an upload must stamp it. `changeResults` passes
    // on only the changed field, so a rename does not count as a new result.
    result.update({{"generate_id", call.sender()}, {"update_datetime", call.now.text}});
    call.db.upsert("mini_game_results", result);
    return {};
}

Json changeResults(const Call& call, const Json& changes) {
    call.db.update("mini_game_results", changes, "generate_id", call.sender());
    return {};
}

// Nearest grade first: when 5 is asked for, grades 4 and 6 are both 1 away and the lower id wins,
// while 8 is 3 away and follows.
Json opponentsAtStage(const Call& call) {
    const Form& form = call.form;
    return results(call, "generate_id != ? AND type = ? AND level = ? ORDER BY abs(grade - ?), id",
                   {form.text("generate_id"), form.number("type"), form.number("level"), form.number("grade")});
}

Json opponentsByGrade(const Call& call) {
    return results(call, "generate_id != ? ORDER BY abs(grade - ?), id",
                   {call.form.text("generate_id"), call.form.number("grade")});
}

Json chosenOpponent(const Call& call) {
    return results(call, "generate_id = ? AND type = ? AND level = ?",
                   {call.form.text("generate_id_opp"), call.form.number("type"), call.form.number("level")});
}

Json ranking(const Call& call) {
    return results(call, ChangedSince + " ORDER BY rate DESC, id", {call.form.text("update_date")});
}

// `ChangedSince` holds the first `?`, so `update_date` must come before the grade.
Json rankingOfGrade(const Call& call) {
    return results(call, ChangedSince + " AND grade = ? ORDER BY rate DESC, id",
                   {call.form.text("update_date"), call.form.number("grade")});
}

}  // namespace

void addMiniGameRoutes(Routes& routes) {
    routes.older("minigamedata/replaceMiniGameData", replaceResult);
    routes.older("minigamedata/replaceMiniGameDataUserId", replaceResult);
    routes.older("minigamedata/updateName", [](const Call& call) {
        return changeResults(call, {{"string01", call.form.text("string01")}});
    });
    routes.older("minigamedata/updateGreeting", [](const Call& call) {
        return changeResults(call, {{"string02", call.form.text("string02")}});
    });
    routes.older("minigamedata/updateIcon", [](const Call& call) {
        return changeResults(call, {{"icon", call.form.number("icon")}});
    });
    routes.older("minigamedata/loadMinigameMatchingData", opponentsAtStage).access = Access::Reads;
    routes.older("minigamedata/loadMinigameMatchingDataUserId", opponentsByGrade).access = Access::Reads;
    routes.older("minigamedata/loadMinigameMatchingDataUserId2", chosenOpponent).access = Access::Reads;
    routes.older("minigamedata/loadRankingHighMiniGame", ranking).access = Access::Reads;
    routes.older("minigamedata/loadRankingHighMiniGameGrade", rankingOfGrade).access = Access::Reads;
}

}  // namespace Backend
