/*
 * Lists the one settings scene, whose builder adds the screen, account deletion and the title
 * returner as separate components.
 */
#include "app/scenes/scenes.h"
#include "prompts/account/account_deletion_manager.h"
#include "prompts/settings/setting_screen.h"
#include "shell/title_returner.h"

namespace {

void buildSetting() {
    World::add<SettingScreen>();
    World::add<AccountDeletionManager>();
    World::add<TitleReturner>();
}

}  // namespace

Scenes settingScenes() {
    return {{"Setting", "scenes/Setting.qml", buildSetting}};
}
