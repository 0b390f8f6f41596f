#include "device/system_services.h"

#include <map>
#include <memory>
#include <stdexcept>

#include "runtime/android_bridge.h"
#include "runtime/date_time.h"
#include "runtime/log.h"
#include "runtime/settings.h"
#include "runtime/world.h"

namespace Device {
namespace {

using AndroidBridge::Arguments;
using AndroidBridge::Value;

/// The game asks at its first start, so the click in the store and the install are taken to be now.
void getReferrer(const Arguments& arguments) {
    if (Settings::flag("device.installReferrer.fails")) throw std::runtime_error("the store does not answer");
    const std::string now = std::to_string(Clock::unixTime());
    World::postMessage(arguments.at(0), arguments.at(1),
                       Settings::text("device.installReferrer.text") + "," + now + "," + now);
}

/// A notification that falls due while the game runs is written to the platform log.
AndroidBridge::Methods notifications() {
    const auto scheduled = std::make_shared<std::map<int, RoutineHandle>>();
    const auto set = [scheduled](const Arguments& arguments) {
        const std::string title = arguments.at(1), text = arguments.at(2);
        const int delaySeconds = arguments.at(5);
        RoutineHandle& timer = (*scheduled)[arguments.at(0).get<int>()];
        timer.stop();
        timer =
            World::callAfter(delaySeconds, [title, text] { SystemLog::write("Notification: " + title + ": " + text); });
    };
    // Takes one id or an array of them; a single JSON value iterates as itself.
    const auto cancel = [scheduled](const Arguments& arguments) {
        for (const Value& id : arguments.at(0)) (*scheduled)[id.get<int>()].stop();
    };
    return {{"setNotification", set}, {"cancelNotification", cancel}};
}

std::string externalStorage() {
    return Settings::text("device.externalStorage");
}

}  // namespace

void installSystemServices() {
    AndroidBridge::define("com.quillbrook.installreferrer.InstallReferrer",
                          {.statics = {{"getReferrer", getReferrer}}});
    AndroidBridge::define("com.quillbrook.notification.local.LocalNotification", {notifications()});
    AndroidBridge::define("android.os.Environment", {.statics = {{"getExternalStorageDirectory", externalStorage}}});
}

}  // namespace Device
