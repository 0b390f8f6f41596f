/*
 * Developer controls that alter a running game or upload its moves so far, working on the same
 * state as normal play.
 */
#include "play/game/game_controller.h"
#include "shell/game_setting.h"

void GameController::DebugAILevelChangeButton() {
    cancelComputerTurn();
    // Side 0 goes back to the player in the settings, and side 1 switches between CPULevel2 and a
    // person.
    playerTypes = {GameSetting::firstPlayer, isPerson(1) ? static_cast<PlayerType>(CPULevel2) : PlayerType::Player};
    AI_SetUp();
    if (!mattaCyecling) NextTurnStart();
}

void GameController::DebugSpeedChangeButton() {
    SkipMode = !SkipMode;
    applySkipMode();
}

void GameController::applySkipMode() {
    turnInterbalTime = SkipMode ? 0 : usualTurnInterval;
    debugSpeed.selected = SkipMode;
}

void GameController::DebugKifuSend() const {
    Quill::WebService::KifuUpload upload = summaryOf(log).forUpload();
    upload.int02 = 0;
    upload.int03 = -1;
    upload.string02.reset();
    BoardGame::ServerSend::SendKifu(upload, false);
}
