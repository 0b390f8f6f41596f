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

using Settled = std::function<void(bool ready)>;

void tell(const Settled& settled, bool ready) {
    if (settled) settled(ready);
}

void start(const std::string& userId, const Settled& settled) {
    try {
        analytics.require("setCollectionEnabled", {true});
        analytics.require("setUserProperty", {"sign_up_method", "Google"});
        analytics.require("setUserId", {userId});
        analytics.require("logEvent", {"login"});
        remoteConfig.ask("fetchAndActivate", [settled](const std::string&) {
            Firebase::isInitialized = true;
            tell(settled, true);
        });
    } catch (const PhoneFailure& failure) {
        logFailure(failure);
        tell(settled, false);
    }
}

}  // namespace

void Firebase::Initialize(const std::string& userId, const Settled& settled) {
    try {
        analytics.ask("checkDependencies", [userId, settled](const std::string& status) {
            if (status == "Available") {
                start(userId, settled);
            } else {
                Debug::LogError("Could not resolve all Firebase dependencies: " + status);
                tell(settled, false);
            }
        });
    } catch (const PhoneFailure& failure) {
        logFailure(failure);
        tell(settled, false);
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
