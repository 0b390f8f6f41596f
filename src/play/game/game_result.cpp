// What becomes of a finished game.

#include "play/game/game_controller.h"
#include "play/game/log/resume_sequence.h"
#include "play/game/log/taikyoku_log_manager.h"
#include "play/records/record_slots.h"
#include "runtime/log.h"
#include "runtime/world.h"
#include "shell/scene_changer.h"

int GameController::GameEnd(int result, bool resignation, bool sennchite) {
    const int outcome = GameMoveController::GameEnd(result, resignation, sennchite);
    if (outcome == alreadyEnded) return outcome;

    // The move that completes a repetition is neither recorded nor counted. Only the review shows it.
    GameSummary game = summaryOf(std::span(log).first(log.size() - (sennchite ? 1 : 0)));
    game.result = outcome;
    game.time = secondsPlayed();
    using enum KifuLocalUserData::Ending;
    game.unique = sennchite ? repeated : resignation ? resigned : playedOut;

    if (!game.guidance) writeLog(result, game);
    ResumeSequence::GamePauseDelete();
    offerRecord(game);
    game.ResultDataSend();

    kansouKifuData = game.forReview(log);
    kansouButton.setVisible(game.count() <= ReviewHandover::kansouMaxTurn);
    kansouButton.enabled = !log.empty();
    resultGuard.show();
    if (settingDialog->open()) settingDialog->Close();
    ratePrompts.RateCheck(outcome);
    return outcome;
}

int GameController::secondsPlayed() const {
    constexpr int implausible = 100'000;
    const std::int64_t time = Clock::now() - gameStartTime;
    if (time >= 0 && time < implausible) return static_cast<int>(time);
    Debug::Log("Implausible game time: " + std::to_string(time));
    return 0;
}

GameSummary GameController::summaryOf(std::span<const Te> moves) const {
    return {.playerTypes = playerTypes,
            .moves = {moves.begin(), moves.end()},
            .guidance = guidance(),
            .undoUsed = mattaSendFlg,
            .outeCount = maxOuteCount[1 - sideToMove()],
            .checkmateList = checkmateList};
}

void GameController::writeLog(int loser, const GameSummary& game) const {
    using Entry = TaikyokuLogData;
    Entry entry = Entry::endingNow(playerTypes, loser < 0 ? Entry::DRAW : isPerson(loser) ? Entry::LOSE : Entry::WIN);
    entry.gameTime = game.time;
    entry.te = game.moves;
    TaikyokuLogManager::SetKyokumenLogData(entry);
}

void GameController::offerRecord(const GameSummary& game) {
    if (game.moves.empty()) {
        recordSaver->kifuResultButton.hide();
    } else {
        recordSaver->saveRecord = [record = game.forSlot()](const std::string& title) {
            return RecordSlots::KifuSave(record, title);
        };
        BoardGame::ServerSend::SendKifu(game.forUpload());
    }
    recordSaver->UnderButtonReposi();
}

void GameController::KansousenMode() const {
    if (!kansouKifuData || log.empty()) return;
    ReviewHandover::kifuData = kansouKifuData;
    ReviewHandover::kifuStartTurn = 0;
    ReviewHandover::gameSituationLog = situationLog;
    SceneChanger::SceneChangeStart(SceneName::KansouGame);
}

void GameController::Retry() {
    SceneChanger::SceneChangeStart(SceneName::NormalGame);
}

void GameController::RetryButton() const {
    ads->ButtonInterstitial([] { SceneChanger::SceneChangeStart(World::sceneName()); });
}

void GameController::SettingButton() const {
    ads->ButtonInterstitial(SettingManager::NormalTaikyoku);
}
