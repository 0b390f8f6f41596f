/*
 * Handles going back: an open feedback form is closed first, and the title is reached only when no
 * dialog is open.
 */
#include "prompts/settings/setting_screen.h"

#include "shell/title_returner.h"
#include "util/escape_manager.h"

void SettingScreen::onStart() {
    EscapeManager::add(*this, [this] { goBack(); });
}

void SettingScreen::goBack() {
    if (feedback.visible()) {
        feedback.hide();
    } else if (!Dialog::anyOpen()) {
        TitleReturner::Title();
    }
}
