/*
 * Sends the device id and package name at start, and saves a flag on success that stops later
 * reports.
 */
#include "ads/install/reward_first_throw.h"

#include "platform/utility.h"
#include "runtime/settings.h"
#include "server/requests/json_manager.h"

namespace {

/// Without a server of its own, the game server takes the report.
std::string reportAddress() {
    const std::string server = Settings::text("ads.installRewardServer");
    // The path is appended to either address, so the setting must not end in a slash.
    return (server.empty() ? Http::serverAddress : server) + "/QBReward/rest/user/insert_install_info";
}

}  // namespace

void RewardFirstThrow::onStart() {
    if (UserInsertInstallInfo > 0) return;
    const auto success = [](Quill::JsonOperation*) {
        UserInsertInstallInfo = 1;
        // Written out at once, so the flag does not depend on a later save.
        Preferences::save();
    };
    const Quill::Request request =
        Quill::JsonManager::Create(reportAddress(), {.success = success},
                                   {{"device_id", Utility::DeviceId()},
                                    {"package_name", Quill::Android::UserData::PackageName()},
                                    {"referrer_string", "-1"}});
    // Without a request nothing is sent and the flag stays as it was.
    if (request) request->Start();
}
