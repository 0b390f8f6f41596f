/*
 * Lists three scenes, two of which share a builder and differ only in a flag.
 */
#include "app/scenes/scenes.h"
#include "userproblems/editor/edit_game_controller.h"
#include "userproblems/editor/test_play/edit_test_game_controller.h"

namespace {

void buildEditor(bool tutorial) {
    // Set before the add, so that the controller finds this scene's value from its construction
    // on.
    EditGameController::Tutorial = tutorial;
    World::add<EditGameController>();
}

}  // namespace

Scenes editorScenes() {
    return {
        {"Edit", "scenes/Edit.qml", [] { buildEditor(false); }},
        {"EditHelp", "scenes/EditHelp.qml", [] { buildEditor(true); }},
        {"EditTestMode", "scenes/EditTestMode.qml", [] { World::add<EditTestGameController>(); }},
    };
}
