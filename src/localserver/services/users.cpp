#include <optional>
#include <string>
#include <utility>

#include "localserver/core/credential.h"
#include "localserver/services/services.h"

namespace Backend {
namespace {

constexpr int CounterCount = 10;

Json userWhere(const Call& call, const std::string& column, const Json& key) {
    return call.db
        .rows(R"(SELECT id AS userId, generate_id AS generateId, public_id AS publicId, country_code AS countryCode,
                        user_name AS userName, int01, int02, int03, int04, int05, int06, int07, int08, int09, int10,
                        '' AS resisteredId
                 FROM users WHERE )" +
                  column + " = ?",
              {key})
        .at(0);
}

const std::string SecretField(Credential::Field);

/// The reply carries the user's secret, which no other reply does but a login's that `renewedSecret` gives a new one.
Json registerUser(const Call& call) {
    const std::string secret = Credential::issue();
    const auto id = call.append("users", {{"country_code", call.form.text("countryCode")},
                                          {"user_name", call.form.text("userName")},
                                          {"app_ver", call.form.text("appVer")},
                                          {"model", call.form.text("model")},
                                          {"secret_digest", Credential::digest(secret)},
                                          {"secret_proven", 1}});
    Json user = userWhere(call, "id", id);
    user[SecretField] = secret;
    return user;
}

Json loadStatus(const Call& call) {
    return userWhere(call, "generate_id", call.registered("generateId"));
}

/// Every change is answered with the whole user.
Json changeUser(const Call& call, const Json& changes) {
    const std::string id = call.sender("generateId");
    call.db.update("users", changes, "generate_id", id);
    return userWhere(call, "generate_id", id);
}

/// A user registered before there were secrets has none, and the reply that gave them one may be lost. Until a request
/// has brought it, a login from the device model that they registered with, which no reply shows, is given a new one.
/// A secret given at registration came with the id, so a game that has the id has it: no login renews that one. An
/// empty model is known to anyone, so it renews nothing.
std::optional<std::string> renewedSecret(const Call& call, const std::string& id) {
    const Json user = call.db.rows("SELECT model, secret_proven FROM users WHERE generate_id = ?", {id}).at(0);
    if (user["secret_proven"] == 1) return std::nullopt;
    // Compared as digests, in constant time like the secret itself.
    if (user["model"].get<std::string>().empty() ||
        !Credential::matches(call.form.text("model"), Credential::digest(user["model"].get<std::string>()))) {
        return std::nullopt;
    }
    std::string secret = Credential::issue();
    call.db.update("users", {{"secret_digest", Credential::digest(secret)}}, "generate_id", id);
    return secret;
}

/// Open to anyone who knows the id, but only the player's own game, with their secret, has its version and the time
/// noted; only the answer to a login from the player's own device may carry a secret.
Json login(const Call& call) {
    const std::string id = call.registered("generateId");
    if (call.isSender("generateId")) {
        call.db.update("users", {{"app_ver", call.form.text("appVer")}, {"login_datetime", call.now.text}},
                       "generate_id", id);
    }
    Json user = userWhere(call, "generate_id", id);
    if (std::optional<std::string> secret = renewedSecret(call, id)) user[SecretField] = std::move(*secret);
    return user;
}

Json deleteAccount(const Call& call) {
    // A trigger removes all that the user left in other tables.
    call.db.run("DELETE FROM users WHERE generate_id = ?", {call.sender()});
    return {};
}

Json profileWhere(const Call& call, const std::string& column, const Json& key) {
    const Json found = call.db.rows(
        R"(SELECT id AS Id, generate_id AS GenerateId, public_id AS PublicId, '' AS GooglePlayGamesId,
                  '' AS FacebookUserId, language AS Language, '' AS Name, app_ver AS AppVer, model AS Model,
                  insert_datetime AS InsertDateTime, date(insert_datetime) || 'T00:00:00' AS InsertDate,
                  update_datetime AS UpdateDateTime, date(update_datetime) || 'T00:00:00' AS UpdateDate
           FROM profiles WHERE )" +
            column + " = ?",
        {key});
    if (found.empty()) throw Refusal(HttpStatus::Forbidden, "generateId is not a registered user");
    return {{"user", found[0]}};
}

Json registerProfile(const Call& call) {
    return profileWhere(call, "id",
                        call.append("profiles", {{"language", call.form.text("language")},
                                                 {"app_ver", call.form.text("appVer")},
                                                 {"model", call.form.text("model")},
                                                 {"update_datetime", call.now.text}}));
}

/// A profile has no secret, so nothing shows that a login comes from its own device: it answers the profile as it is.
Json loginProfile(const Call& call) {
    return profileWhere(call, "generate_id", call.form.nonEmptyText("generateId"));
}

}  // namespace

void upgradeUserTables(Database& database) {
    database.transact([&] {
        if (database.exists("SELECT 1 FROM pragma_table_info('users') WHERE name = 'secret_digest'")) return;
        database.runScript(R"(
            ALTER TABLE users ADD COLUMN secret_digest TEXT;
            ALTER TABLE users ADD COLUMN secret_proven INTEGER NOT NULL DEFAULT 0;)");
    });
}

void addUserRoutes(Routes& routes) {
    routes.older("user/register", registerUser).makesAccount = true;
    routes.older("user/login", login);
    routes.older("user/loadStatus", loadStatus).access = Access::Reads;
    routes.older("user/updateUserName", [](const Call& call) {
        return changeUser(call, {{"user_name", call.form.text("userName")}});
    });
    routes.older("user/updateCountryCode", [](const Call& call) {
        return changeUser(call, {{"country_code", call.form.text("countryCode")}});
    });
    for (int index = 1; index <= CounterCount; ++index) {
        routes.older(numbered("user/updateInt", index), [counter = numbered("int", index)](const Call& call) {
            return changeUser(call, {{counter, call.form.number(counter)}});
        });
    }
    routes.newer("Account/RequestAccountDelete", deleteAccount);
    routes.newer("User/Register", registerProfile).makesAccount = true;
    routes.newer("User/Login", loginProfile).access = Access::Reads;
}

}  // namespace Backend
