/*
 * Shows a handed-over record on a board, or leaves for the screen that chooses one.
 */
#include "play/replay/record_player.h"

RecordPlayer::RecordPlayer(std::optional<KifuData> handedOver, int id, SceneName setUpScene)
    : shown(std::move(handedOver)), setUpScene(setUpScene) {
    addSettingPanel();
    idText.text = "ID : " + std::to_string(id);
}

void RecordPlayer::setUp() {
    // `PlayerTypeInitialize` and `open` dereference `shown`, so this test has to come before the
    // set-up.
    if (!shown) return SceneChanger::SceneChangeStart(setUpScene);
    GameControllerBase::setUp();
    open(*shown);
}
