#pragma once

#include <string>

#include "runtime/preferences.h"
#include "server/requests/json_controller.h"

namespace QB::User {

struct UserDto {
    int Id = 0;
    std::string GenerateId, PublicId, GooglePlayGamesId, FacebookUserId, Language, Name, AppVer, Model;
    DateTime InsertDateTime, InsertDate, UpdateDateTime, UpdateDate;
    WIRE_FIELDS(Id, GenerateId, PublicId, GooglePlayGamesId, FacebookUserId, Language, Name, AppVer, Model,
                InsertDateTime, InsertDate, UpdateDateTime, UpdateDate)
};

struct UserJson : Json::JsonBase {
    UserDto user;
    WIRE_FIELDS_WITH(Json::JsonBase, user)
};

/// The newer layer's own accounts. Their ids are not the user ids that the rest of the game sends.
class UserManager {
public:
    static std::string GenerateId() { return storedId; }
    static void setGenerateId(const std::string& id);

    /// Stores the new id before `success` runs.
    static Json::JsonRequest Register(Json::Success<UserJson> success = {}, Wire::OnFailure failure = {});
    static Json::JsonRequest Login(Json::Success<UserJson> success = {}, Wire::OnFailure failure = {});

private:
    static inline const Saved<std::string> storedId{"QB.User.UserManager.GenerateIdKey"};
};

}  // namespace QB::User
