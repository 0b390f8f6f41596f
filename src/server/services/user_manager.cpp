/*
 * Registers an account or logs one in through JsonController, posting the version and the device
 * model after one pair that differs between the calls. Register stores the id from its reply, and
 * Login sends the stored id.
 */
#include "server/services/user_manager.h"

#include <utility>

#include "runtime/application.h"
#include "server/wire/url.h"

namespace QB::User {
namespace {

Wire::Pairs withDevice(const Wire::Pair& first) {
    return {first, {"appVer", Application::version()}, {"model", Application::deviceModel()}};
}

}  // namespace

void UserManager::setGenerateId(const std::string& id) {
    storedId = id;
    Preferences::save();
}

Json::JsonRequest UserManager::Register(Json::Success<UserJson> success, Wire::OnFailure failure) {
    const auto registered = [success = std::move(success)](const UserJson& reply) {
        setGenerateId(reply.user.GenerateId);
        if (success) success(reply);
    };
    return Json::JsonController<UserJson>(Url::User("Register"), registered, std::move(failure),
                                          withDevice({"language", Application::systemLanguage()}));
}

// Stores nothing from the reply, unlike Register, so `success` goes to the controller without a
// wrapper.
Json::JsonRequest UserManager::Login(Json::Success<UserJson> success, Wire::OnFailure failure) {
    return Json::JsonController(Url::User("Login"), std::move(success), std::move(failure),
                                withDevice({"generateId", GenerateId()}));
}

}  // namespace QB::User
