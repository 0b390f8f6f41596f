/*
 * Answers the game's questions about the phone, the app and the screen from the settings, the
 * application and the host. The methods keep no state and work out their answer at each call.
 * Opening an address is the one that acts, and it answers by message.
 */
#include "device/device_facts.h"

#include <algorithm>
#include <string>

#include "runtime/android_bridge.h"
#include "runtime/application.h"
#include "runtime/files.h"
#include "runtime/host.h"
#include "runtime/settings.h"
#include "runtime/world.h"

namespace {

using AndroidBridge::Arguments;

// Reads the setting when the method is called, not when it is installed. The path is kept as a
// pointer, so it must be a literal.
AndroidBridge::Method setting(const char* path) {
    return [path] { return Settings::text(path); };
}

/// The phone has this game, and whatever the settings list by name or by package.
bool isInstalled(const Arguments& arguments) {
    const std::string app = arguments.at(0);
    const nlohmann::json& others = Settings::value("device.installedApps");
    return app == Application::productName() || app == Application::packageName() ||
           std::find(others.begin(), others.end(), app) != others.end();
}

std::string dataFolder() {
    return Files::dataFolder();
}

// Only builds the path and creates nothing: "scores.db" gives databases/scores.db inside the data
// folder.
std::string databasePath(const Arguments& arguments) {
    return Files::dataFolder() / "databases" / arguments.at(0).get<std::string>();
}

std::string fullScreenSize() {
    const Vec2 size = Host::current().screenSize();
    // The casts drop the fraction and keep to_string from writing decimals: 1080 by 1920 gives
    // "1080_1920", not "1080.000000_1920.000000".
    return std::to_string(static_cast<int>(size.x)) + "_" + std::to_string(static_cast<int>(size.y));
}

void openAddress(const Arguments& arguments) {
    const std::string url = arguments.at(0);
    Host::current().openAddress(url);
    // Tells that the host was asked, with the address as the value, and not whether a page came
    // up.
    World::postMessage(arguments.at(1), arguments.at(2), url);
}

}  // namespace

void Device::installDeviceFacts() {
    const AndroidBridge::Methods userData{
        {"getCountryCode", Application::country},
        {"getCountryCodeSim", setting("device.simCountry")},
        {"getAdvertisingId", setting("device.advertisingId")},
        {"getDeviceId", Application::deviceUniqueIdentifier},
        {"getDeviceModel", Application::deviceModel},
        {"getMacAddress", setting("device.macAddress")},
        {"getPackageName", Application::packageName},
        {"getVersionCode", Application::versionCode},
        {"getVersionName", Application::version},
        {"getExternalStorageDirectory", dataFolder},
        {"getSaveStorageDirectory", dataFolder},
        {"getDatabasesDirectory", databasePath},
        {"isExistApplicationFromApplicationName", isInstalled},
        {"isExistApplicationFromPackageName", isInstalled},
    };
    AndroidBridge::define("com.quillbrook.utility.UserData", {userData});

    const AndroidBridge::Methods screen{
        {"getFullScreenSize", fullScreenSize},
        // A window has no system bars, so every mode looks the same.
        {"setSystemUiVisibility", [] {}},
    };
    AndroidBridge::define("com.quillbrook.utility.Screen", {screen});
    AndroidBridge::define("com.quillbrook.utility.UrlScheme", {.statics = {{"open", openAddress}}});
}
