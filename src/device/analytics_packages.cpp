/*
 * Answers the game's analytics and remote configuration calls from the settings and the debug log.
 * Settings can make calls fail by exception, so that the game's handling of failures can be tried.
 */
#include "device/analytics_packages.h"

#include <memory>
#include <stdexcept>

#include "runtime/android_bridge.h"
#include "runtime/log.h"
#include "runtime/settings.h"
#include "runtime/world.h"

namespace Device {
namespace {

using AndroidBridge::Arguments;
using AndroidBridge::Methods;
using AndroidBridge::Value;

void failIf(const char* setting) {
    if (Settings::flag(setting)) throw std::runtime_error(std::string(setting) + " is set");
}

/// Methods that do nothing but note their call.
Methods noted(std::initializer_list<const char*> names) {
    Methods methods;
    for (const char* name : names) {
        // Keeps just the pointer to the name, so names must be string literals or live as long as
        // the methods.
        methods.emplace(name, [name](const Arguments& arguments) {
            // Comes before the log, so a failed call leaves no line there.
            failIf("device.analytics.fails");
            Debug::Log(std::string("Analytics: ") + name + " " +
                       Value(arguments).dump(-1, ' ', false, Value::error_handler_t::replace));
        });
    }
    return methods;
}

Methods analyticsPackage() {
    Methods methods = noted({"setCollectionEnabled", "setUserProperty", "setUserId", "logEvent"});
    // Needs a method of its own because the game waits for an answer by message, which the noted
    // methods do not send.
    methods.emplace("checkDependencies", [](const Arguments& arguments) {
        const bool available = Settings::flag("device.analytics.available", true);
        World::postMessage(arguments.at(0), arguments.at(1), available ? "Available" : "UnavailableMissing");
    });
    return methods;
}

Methods remoteConfiguration() {
    const auto active = std::make_shared<Value>(Value::object());
    const auto fetchAndActivate = [active](const Arguments& arguments) {
        // Values that are not a JSON object are passed over, since value() below throws on other
        // types. The message goes out either way.
        if (const Value& values = Settings::value("device.remoteConfig.values"); values.is_object()) *active = values;
        World::postMessage(arguments.at(0), arguments.at(1));
    };
    const auto getValue = [active](const Arguments& arguments) {
        failIf("device.remoteConfig.fails");
        // An unknown key gives null. With {"a": 3} fetched, "a" gives 3 and "b" null; before the
        // first fetch every key gives null.
        return active->value(arguments.at(0).get<std::string>(), Value());
    };
    return {{"fetchAndActivate", fetchAndActivate}, {"getValue", getValue}};
}

}  // namespace

void installAnalytics() {
    AndroidBridge::define("packages.Analytics", {analyticsPackage()});
    AndroidBridge::define("packages.RemoteConfig", {remoteConfiguration()});
    AndroidBridge::define("com.quillbrook.analytics.AnalyticsManager", {noted({"sendEvent", "sendScreenView"})});
}

}  // namespace Device
