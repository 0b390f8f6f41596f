// What becomes of a finished game.

#include "play/game/game_controller.h"
#include "play/game/log/resume_sequence.h"
#include "play/game/log/taikyoku_log_manager.h"
#include "runtime/world.h"
#include "shell/scene_changer.h"

int GameController::GameEnd(int result, bool resignation, bool sennchite) {
    const int outcome = GameMoveController::GameEnd(result, resignation, sennchite);
    // A second call for the same game stops here, so it is not logged or uploaded twice.
    if (outcome == alreadyEnded) return outcome;

    const GameSummary game = summaryAtEnd(log, outcome, resignation, sennchite);

    // Guidance games stay out of the log, and so out of the win record, but they are still offered
    // for saving and sent to the server.
    if (!game.guidance) writeLog(game);
    // A pause record left behind would later be booked as a loss by ResumeSequence::GameRecord().
    ResumeSequence::GamePauseDelete();
    offerRecord(game);
    game.ResultDataSend();

    kansouKifuData = game.forReview();
    kansouButton.setVisible(game.count() <= ReviewHandover::kansouMaxTurn);
    kansouButton.enabled = !log.empty();
    resultGuard.show();
    if (settingDialog->open()) settingDialog->Close();
    ratePrompts.RateCheck(outcome);
    return outcome;
}

void GameController::writeLog(const GameSummary& game) const {
    using Entry = TaikyokuLogData;
    // Whatever is neither personWon nor personLost is booked as a draw.
    const int booked = game.result == personWon ? Entry::WIN : game.result == personLost ? Entry::LOSE : Entry::DRAW;
    Entry entry = Entry::endingNow(playerTypes, booked);
    entry.gameTime = game.time;
    entry.te = game.moves;
    TaikyokuLogManager::SetKyokumenLogData(entry);
}

void GameController::offerRecord(const GameSummary& game) {
    // A game without moves gets no save button and no upload of its moves, while GameEnd() still
    // sends its result.
    if (game.moves.empty()) {
        recordSaver->kifuResultButton.hide();
    } else {
        offerForSaving(game.forSlot());
        BoardGame::ServerSend::SendKifu(game.forUpload());
    }
    recordSaver->UnderButtonReposi();
}

void GameController::KansousenMode() const {
    if (!kansouKifuData || log.empty()) return;
    // The handover is filled before the scene change starts, because the review takes its game
    // from there.
    ReviewHandover::kifuData = kansouKifuData;
    ReviewHandover::kifuStartTurn = 0;
    ReviewHandover::gameSituationLog = situationLog;
    SceneChanger::SceneChangeStart(SceneName::KansouGame);
}

void GameController::Retry() {
    SceneChanger::SceneChangeStart(SceneName::NormalGame);
}

void GameController::RetryButton() const {
    // The scene name is read when the callback runs, not when the button is pressed.
    ads->ButtonInterstitial([] { SceneChanger::SceneChangeStart(World::sceneName()); });
}

void GameController::SettingButton() const {
    ads->ButtonInterstitial(SettingManager::NormalTaikyoku);
}
