/*
 * Starts the change to the title scene from one static method that button and back key share.
 */
#include "shell/title_returner.h"

#include "runtime/run_modes.h"
#include "shell/scene_changer.h"
#include "util/escape_manager.h"

void TitleReturner::Title() {
    if (!RunModes::accountDeleted) SceneChanger::SceneChangeStart(SceneName::Title);
}

void TitleReturner::onStart() {
    EscapeManager::add(*this, Title);
}
