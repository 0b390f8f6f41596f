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
        return Json{{member, call.db.rows(sql, {call.form.list("id")})}};
    };
}

/// The most diamonds that one present grants. A present that holds more grants this many, and one that holds fewer
/// than none grants none, so that what a player is credited always fits their balance.
constexpr int mostGranted = 10'000;

/// What the present in `table` grants, in SQL, with `mostGranted` bound to ?1.
std::string grantedVolume(const std::string& table) {
    return "min(max(" + table + ".elementVolume, 0), ?1)";
}

/// The user's presents, claimed or not, that meet `condition`. A present for everyone arrives on registration. A
/// claimed one shows what its claim granted, a waiting one what it would grant now.
Json presents(const Call& call, const std::string& condition, const std::string& order) {
    const std::string sql = R"(
        SELECT presents.id, users.generate_id AS userId, 0 AS senderId, presentType,
               coalesce(claims.elementId, presents.elementId) AS elementId,
               coalesce(claims.elementVolume, )" +
                            grantedVolume("presents") + R"() AS elementVolume,
               claims.insert_datetime IS NULL AS isPending, userMessage,
               coalesce(presents.insert_datetime, users.insert_datetime) AS insertDatetime,
               coalesce(claims.insert_datetime, '') AS presentGetTime
        FROM users JOIN presents ON coalesce(presents.generate_id, users.generate_id) = users.generate_id
        LEFT JOIN present_claims AS claims ON claims.present_id = presents.id AND claims.generate_id = users.generate_id
        WHERE users.generate_id = ?2 AND )";
    return {{"page_max", 1},
            {"list", call.db.rows(sql + condition + " ORDER BY " + order, {mostGranted, call.form.text("device_id")})}};
}

/// The user's claimed presents, each with what its claim granted. A claim stays when its present has been withdrawn
/// since: it was granted all the same, and a game that lost the answer to its claim credits it from this list.
Json claimedPresents(const Call& call) {
    const std::string sql = R"(
        SELECT claims.present_id AS id, users.generate_id AS userId, 0 AS senderId,
               coalesce(presents.presentType, 1) AS presentType,
               coalesce(claims.elementId, presents.elementId, 0) AS elementId,
               coalesce(claims.elementVolume, )" +
                            grantedVolume("presents") + R"(, 0) AS elementVolume,
               0 AS isPending, coalesce(presents.userMessage, '') AS userMessage,
               coalesce(presents.insert_datetime, users.insert_datetime) AS insertDatetime,
               claims.insert_datetime AS presentGetTime
        FROM present_claims AS claims JOIN users ON users.generate_id = claims.generate_id
        LEFT JOIN presents ON presents.id = claims.present_id
        WHERE users.generate_id = ?2 ORDER BY claims.rowid DESC)";
    return {{"page_max", 1}, {"list", call.db.rows(sql, {mostGranted, call.form.text("device_id")})}};
}

/// A claim is answered with what it granted: the present's `id`, `elementId` and `elementVolume`. Claiming it again
/// gets the same answer and changes nothing, so that a player whose answer was lost can ask once more.
Json claimPresent(const Call& call) {
    const std::string user = call.sender("device_id");
    const int present = call.form.number("present_id");
    const auto granted = [&] {
        return call.db.rows(
            "SELECT present_id AS id, elementId, elementVolume FROM present_claims WHERE present_id = ? AND "
            "generate_id = ?",
            {present, user});
    };
    if (const Json earlier = granted(); !earlier.empty()) return earlier.front();

    Json offered = call.db.rows("SELECT elementId, " + grantedVolume("presents") +
                                    " AS elementVolume FROM presents WHERE id = ?2 AND coalesce(generate_id, ?3) = ?3",
                                {mostGranted, present, user});
    if (offered.empty()) throw Refusal(HttpStatus::NotFound, "no such present");
    Json claim = std::move(offered.front());
    claim.update({{"present_id", present}, {"generate_id", user}});
    call.append("present_claims", std::move(claim));
    return granted().front();
}

}  // namespace

void upgradePresentTables(Database& database) {
    database.transact([&] {
        if (database.exists("SELECT 1 FROM pragma_table_info('present_claims') WHERE name = 'elementVolume'")) return;
        database.runScript(R"(
            ALTER TABLE present_claims ADD COLUMN elementId INTEGER;
            ALTER TABLE present_claims ADD COLUMN elementVolume INTEGER;)");
        database.run("UPDATE present_claims SET (elementId, elementVolume) = (SELECT elementId, " +
                         grantedVolume("presents") + " FROM presents WHERE presents.id = present_id)",
                     {mostGranted});
    });
}

void addContentRoutes(Routes& routes) {
    routes.older("main/loadServerTime",
                 [](const Call& call) {
                     return Json{{"serverTime", call.now.text}};
                 })
        .access = Access::NoTable;
    routes.older("main/loadMain", wholeTable("data", "settings")).access = Access::Reads;
    routes.older("dialog/loadDialog", wholeTable("list", "dialogs")).access = Access::Reads;
    routes.older("incentive/loadIncentive", wholeTable("list", "offers")).access = Access::Reads;
    routes.older("achieve/loadAchieve", wholeTable("list", "achievements")).access = Access::Reads;
    routes.older("ad/loadAdTable", wholeTable("adList", "ads")).access = Access::Reads;
    routes
        .older("present/requestPresentList",
               [](const Call& call) { return presents(call, "isPending", "presents.id DESC"); })
        .access = Access::Reads;
    routes.older("present/requestPresentHistory", claimedPresents).access = Access::Reads;
    routes.older("present/requestPresentItem", claimPresent);
}

}  // namespace Backend
