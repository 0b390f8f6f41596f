/*
 * Records what the game reports about play, logins, videos, installs and analytics. Each handler
 * copies named form fields into a row, hands it to the database and answers with an empty object,
 * so the game learns only that the report was accepted. Most reports add a row each time; daily
 * logins and installs are the ones that allow for repeats.
 */
#include <string>
#include <utility>

#include "localserver/services/services.h"

namespace Backend {
namespace {

constexpr int EventNumberCount = 30;
constexpr int EventTextCount = 3;
constexpr int StagePlayNumberCount = 5;

Json insertCommonHistory(const Call& call) {
    // The result is dropped, since the row takes string01 from the form. The call comes before the
    // append so that a refusal stores nothing.
    call.senderIfNamed("string01");
    call.append("history", call.form.record(numberedUpTo("int", EventNumberCount, {"type"}),
                                            numberedUpTo("string", EventTextCount)));
    return {};
}

Json markDailyLogin(const Call& call) {
    // The day is the server's, not the game's, so a second login on one day brings the same two
    // values.
    call.db.upsert("daily_logins", {{"generate_id", call.sender("generateId")}, {"date", call.now.date.text()}});
    return {};
}

// Shared by plays and continues, so that both tables name a stage by the same pair of fields.
Json stageOf(const Form& form) {
    return {{"stageId", form.number("stageId")}, {"stageVer", form.number("stageVer")}};
}

Json addStagePlay(const Call& call) {
    Json play = call.form.record(numberedUpTo("int", StagePlayNumberCount, {"playTime", "resultType"}), {});
    // Adds the stage's pair to the play's own numbers; neither this row nor a continue's is given
    // a user.
    play.update(stageOf(call.form));
    call.append("stage_plays", std::move(play));
    return {};
}

Json addStageContinue(const Call& call) {
    call.append("stage_continues", stageOf(call.form));
    return {};
}

Json insertVideo(const Call& call) {
    call.appendFromSender(
        "videos", call.form.record({"type_id", "get_type", "get_num", "play_level", "play_count", "debug", "sub_int"},
                                   {"type_name", "sub_string", "app_ver"}));
    return {};
}

Json registerReferrer(const Call& call) {
    call.appendFromSender("referrers", call.form.record({}, {"referrer", "click", "begin"}));
    return {};
}

/// The game repeats the report until it has seen a success, and a device id proves nothing, so a device's first report
/// stands: a later one, whether the game's own repeat or a stranger's, changes nothing and counts no other install.
Json reportInstall(const Call& call) {
    const std::string device = call.form.nonEmptyText("device_id");
    // A known device skips the append but still gets the success answer, which ends the game's
    // repeats.
    if (!call.db.exists("SELECT 1 FROM installs WHERE device_id = ?", {device})) {
        call.append("installs", {{"device_id", device},
                                 {"package_name", call.form.text("package_name")},
                                 {"referrer_string", call.form.text("referrer_string")}});
    }
    return {};
}

Json collectHit(const Call& call) {
    Json hit = call.form.record({}, {"cid", "ul", "av", "cd", "ec", "ea"});
    // Read apart from the fields above because it must not be empty, and before the append so that
    // a refusal stores nothing.
    hit["t"] = call.form.nonEmptyText("t");
    call.append("analytics_hits", std::move(hit));
    return {};
}

}  // namespace

void addHistoryRoutes(Routes& routes) {
    routes.older("history/insertCommonHistory", insertCommonHistory);
    routes.older("history/updateUserDailyHistory", markDailyLogin);
    routes.older("history/addStageHistoryPlay", addStagePlay);
    routes.older("history/updateStageHistoryContinue", addStageContinue);
    routes.newer("GameHistory/InsertVideo", insertVideo);
    routes.newer("InstallReferrer/Register", registerReferrer);
    // This path and the next are entered whole, as they lack the prefixes of the other routes.
    // boundFields looks both up by the same text and throws if either is missing, so a change here
    // needs one there.
    routes.byPath["/QBReward/rest/user/insert_install_info"] = {Layer::Older, Method::Post, reportInstall};
    routes.byPath["/collect"] = {Layer::Older, Method::Get, collectHit};
}

}  // namespace Backend
