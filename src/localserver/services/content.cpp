#include <string>

#include "localserver/services/services.h"

namespace Backend {
namespace {

/// Answers with a table whose columns are named as on the wire. An "id" field such as "3_5" picks rows.
Handler wholeTable(const std::string& member, const std::string& table) {
    return [member, table](const Call& call) {
        const std::string sql = "SELECT * FROM " + table +
                                " WHERE ?1 = '[]' OR id IN (SELECT CAST(value AS INTEGER) FROM json_each(?1))"
                                " ORDER BY rowid";
        return Json{{member, call.db.rows(sql, {call.form.list("id", '_')})}};
    };
}

/// The user's presents, claimed or not, that meet `condition`. A present for everyone arrives on registration.
Json presents(const Call& call, const std::string& condition, const std::string& order) {
    const std::string sql = R"(
        SELECT presents.id, users.generate_id AS userId, 0 AS senderId, presentType, elementId, elementVolume,
               claims.insert_datetime IS NULL AS isPending, userMessage,
               coalesce(presents.insert_datetime, users.insert_datetime) AS insertDatetime,
               coalesce(claims.insert_datetime, '') AS presentGetTime
        FROM users JOIN presents ON coalesce(presents.generate_id, users.generate_id) = users.generate_id
        LEFT JOIN present_claims AS claims ON claims.present_id = presents.id AND claims.generate_id = users.generate_id
        WHERE users.generate_id = ? AND )";
    return {{"page_max", 1},
            {"list", call.db.rows(sql + condition + " ORDER BY " + order, {call.form.text("device_id")})}};
}

Json claimPresent(const Call& call) {
    const std::string user = call.sender("device_id");
    const int present = call.form.number("present_id");
    if (!call.db.exists("SELECT 1 FROM presents WHERE id = ?1 AND coalesce(generate_id, ?2) = ?2", {present, user})) {
        throw Refusal(HttpStatus::NotFound, "no such present");
    }
    if (call.db.exists("SELECT 1 FROM present_claims WHERE present_id = ? AND generate_id = ?", {present, user})) {
        throw Refusal(HttpStatus::Conflict, "the present has been claimed already");
    }
    call.append("present_claims", {{"present_id", present}, {"generate_id", user}});
    return {};
}

}  // namespace

void addContentRoutes(Routes& routes) {
    routes.older("main/loadServerTime", [](const Call& call) { return Json{{"serverTime", call.now.text}}; });
    routes.older("main/loadMain", wholeTable("data", "settings"));
    routes.older("dialog/loadDialog", wholeTable("list", "dialogs"));
    routes.older("incentive/loadIncentive", wholeTable("list", "offers"));
    routes.older("achieve/loadAchieve", wholeTable("list", "achievements"));
    routes.older("ad/loadAdTable", wholeTable("adList", "ads"));
    routes.older("present/requestPresentList",
                 [](const Call& call) { return presents(call, "isPending", "presents.id DESC"); });
    routes.older("present/requestPresentHistory",
                 [](const Call& call) { return presents(call, "NOT isPending", "claims.rowid DESC"); });
    routes.older("present/requestPresentItem", claimPresent);
}

}  // namespace Backend
