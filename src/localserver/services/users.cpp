#include <string>
#include <utility>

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

Json registerUser(const Call& call) {
    const auto id = call.append("users", {{"country_code", call.form.text("countryCode")},
                                          {"user_name", call.form.text("userName")},
                                          {"app_ver", call.form.text("appVer")},
                                          {"model", call.form.text("model")}});
    return userWhere(call, "id", id);
}

Json loadStatus(const Call& call) {
    return userWhere(call, "generate_id", call.sender("generateId"));
}

/// Every change is answered with the whole user.
Json changeUser(const Call& call, const Json& changes) {
    const std::string id = call.sender("generateId");
    call.db.update("users", changes, "generate_id", id);
    return userWhere(call, "generate_id", id);
}

Json login(const Call& call) {
    return changeUser(call, {{"app_ver", call.form.text("appVer")}, {"login_datetime", call.now.text}});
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

Json deviceOf(const Call& call) {
    return {
        {"app_ver", call.form.text("appVer")}, {"model", call.form.text("model")}, {"update_datetime", call.now.text}};
}

Json registerProfile(const Call& call) {
    Json profile = deviceOf(call);
    profile["language"] = call.form.text("language");
    return profileWhere(call, "id", call.append("profiles", std::move(profile)));
}

Json loginProfile(const Call& call) {
    const std::string id = call.form.nonEmptyText("generateId");
    call.db.update("profiles", deviceOf(call), "generate_id", id);
    return profileWhere(call, "generate_id", id);
}

}  // namespace

void addUserRoutes(Routes& routes) {
    routes.older("user/register", registerUser);
    routes.older("user/login", login);
    routes.older("user/loadStatus", loadStatus);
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
    routes.newer("User/Register", registerProfile);
    routes.newer("User/Login", loginProfile);
}

}  // namespace Backend
