/*
 * Lists one scene, whose controller is added when it is built.
 */
#include "app/scenes/scenes.h"
#include "play/problem/tumeshogi_game_controller.h"

Scenes problemScenes() {
    return {{"TumeshogiGame", "scenes/TumeshogiGame.qml", [] { World::add<TumeshogiGameController>(); }}};
}
