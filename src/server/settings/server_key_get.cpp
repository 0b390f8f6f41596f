/*
 * Fills the settings in two layers: built-in rows on the very first run, then the rows of the
 * reply, or fallback rows when the reply is null or empty.
 */
#include "server/settings/server_key_get.h"

#include "server/services/service.h"
#include "server/settings/built_in_settings.h"
#include "server/settings/settings_table.h"

using Quill::WebService::Main;

namespace {

void applyReply(const Main* reply) {
    const SettingsTable table(reply && !reply->data.empty() ? reply->data : BuiltInSettings::fallbackRows());
    table.applyAdvertising();
    if (const ServerKeyGet* listener = ServerKeyGet::instance) {
        if (const Action action = listener->loadAction) action();
    }
    table.applyTheRest();
    // `instance` is looked up again because `loadAction` may have destroyed the component; the
    // copied `action` outlives it for the same reason.
    if (ServerKeyGet::instance) ServerKeyGet::instance->onApplied();
}

}  // namespace

void ServerKeyGet::onStart() {
    FirstCheck();
    GetKey();
}

void ServerKeyGet::FirstCheck() {
    if (ServerFirst != 0) return;
    ServerFirst = 1;
    const SettingsTable table(BuiltInSettings::firstRunRows());
    table.applyAdvertising();
    table.applyTheRest();
    Preferences::save();
}

void ServerKeyGet::GetKey() {
    if (const Quill::Request request = Quill::WebService::Service::LoadMain(applyReply)) request->keepAcrossScenes();
}
