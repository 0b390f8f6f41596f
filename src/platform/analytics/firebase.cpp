#include "platform/analytics/firebase.h"

#include "platform/packages/phone_class.h"
#include "runtime/log.h"

namespace QB {
namespace {

constexpr PhoneClass analytics("packages.Analytics");
constexpr PhoneClass remoteConfig("packages.RemoteConfig");

void logFailure(const PhoneFailure& failure) {
    Debug::LogError(std::string("FirebaseError:") + failure.what());
}

void start(const std::string& userId) {
    try {
        analytics.require("setCollectionEnabled", {true});
        analytics.require("setUserProperty", {"sign_up_method", "Google"});
        analytics.require("setUserId", {userId});
        analytics.require("logEvent", {"login"});
        remoteConfig.ask("fetchAndActivate", [](const std::string&) { Firebase::isInitialized = true; });
    } catch (const PhoneFailure& failure) {
        logFailure(failure);
    }
}

}  // namespace

void Firebase::Initialize(const std::string& userId, const Action& /*initialized*/) {
    try {
        analytics.ask("checkDependencies", [userId](const std::string& status) {
            if (status == "Available") {
                start(userId);
            } else {
                Debug::LogError("Could not resolve all Firebase dependencies: " + status);
            }
        });
    } catch (const PhoneFailure& failure) {
        logFailure(failure);
    }
}

void Firebase::LogEvent(const std::string& name) {
    analytics.call("logEvent", name);
}

std::int64_t Firebase::RemoteConfigLong(const std::string& key) {
    const AndroidBridge::Value value = remoteConfig.require("getValue", {key});
    if (value.is_null()) return 0;
    if (!value.is_number_integer()) throw PhoneFailure(key + " is not an integer");
    return value.get<std::int64_t>();
}

}  // namespace QB
