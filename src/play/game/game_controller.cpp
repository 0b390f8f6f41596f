// The start of the game, undo, and going to the background.

#include "play/game/game_controller.h"

#include "play/game/log/resume_sequence.h"
#include "play/game/log/taikyoku_log_data.h"
#include "runtime/log.h"
#include "server/settings/server_settings.h"
#include "shell/save_data.h"
#include "shell/shogi_singleton.h"

namespace {

constexpr LocalizedText newGameCaption{"対局設定へ", "New game", "对局设置"};

}  // namespace

GameController::GameController() {
    situationGaugeRoot.emplace(*this, "situationGaugeRoot");
    situationManager_oldVer.emplace(*this);
    undoLabels.emplace(
        *this, [this] { MattaDialogJudge(); }, [this] { MattaHaveUse(); });
    settingDialog->addAction("NormalTaikyoku", newGameCaption, SettingManager::NormalTaikyoku);
}

void GameController::onWake() {
    ads = &BoardAdHooks::attach(entity(), AdScreen::Game, [this] { undoForVideo(); });
    // The hooks ask at the time of need, so the answer follows the current position.
    ads->undoPossible = [this] { return canUndo(); };
    Language::whenChanged(*this, [this] { MattaTextSet(); });
}

void GameController::setUp() {
    GameMoveController::setUp();
    AI_SetUp();
    SituationGaugeActiveSet();
    TeBufUpdate();
    if (SaveData::LifeWatchLimit >= 1) mattaNum = ServerSettings::ServerVideoCoolTimeBoost;
    BoardAdHooks::AdSet();
    if (DebugMode) {
        debugMyCPULevelText.text = "後手(手前)CPUレベル : " + std::to_string(CPULevel2);
        applySkipMode();
    }
    // The opening turn is started here only when a person plays side 0. AI_Start() runs in either
    // case, after the set-up above.
    if (isPerson(0)) NextTurnStart();
    AI_Start();
}

void GameController::MattaDialogJudge() {
    // A person who holds a ticket is offered its use, and one without is offered the video.
    if (canUndo()) (SaveData::HitHaveKey > 0 ? undoLabels->mattaHaveDialog : ads->hintAdMobDialog).show();
}

void GameController::MattaHaveUse() {
    undoLabels->mattaHaveDialog.hide();
    // The dialog was opened on an earlier check, so both conditions are tested again. The ticket
    // is taken only once they hold: with one left, the count drops to 0 and Matta() runs.
    if (SaveData::HitHaveKey <= 0 || !canUndo()) return;
    SaveData::HitHaveKey -= 1;
    Matta();
}

void GameController::undoForVideo() {
    // The count stops at 0, and the undo goes ahead either way.
    if (mattaNum > 0) --mattaNum;
    Matta();
}

void GameController::GamePauseSet() const {
    // GameEnd() has already logged the result and deleted the pause record. Writing one again on
    // leaving the screen would let ResumeSequence book an extra loss for the same game.
    if (gameEnd) return;
    // The assignment replaces the former record, so repeated pauses leave one entry.
    SaveData::GamePause = TaikyokuLogData::endingNow(playerTypes, TaikyokuLogData::LOSE).toText();
    Preferences::save();
    Debug::Log(SaveData::GamePause.get());
}

void GameController::onResume() {
    ResumeSequence::GamePauseDelete();
}
