// The review.

#include "play/review/kansou_game_controller.h"

#include "ads/board/board_ad_hooks.h"
#include "ads/mobile/interstitial_judge.h"
#include "ads/mobile/main_ads.h"
#include "engine/core/kifu_check.h"

KansouGameController::KansouGameController() {
    situationGaugeImage.emplace(*this, "situationGaugeImage");
    // The stepper raises this after each position it shows, so the buttons and the gauge follow
    // steps and jumps alike.
    stepper.turnEndAction += [this] { showReviewedPosition(); };
}

std::optional<KifuData> KansouGameController::reviewable() {
    // `AllLegalCheck` answers with an empty text when it finds no fault. A record that fails
    // counts as none, and `setUp` then leaves for the set-up screen.
    if (kifuData && KifuCheck::AllLegalCheck(kifuData->kifu).empty()) return kifuData;
    return std::nullopt;
}

void KansouGameController::setUp() {
    if (!reviewed) return KifuSetUpScene();
    GameControllerBase::setUp();
    SituationGaugeActiveSet();
    playOnDialog.CpuSetUp(reviewed->level);
    stepper.open(reviewed->kifu, 0, static_cast<int>(reviewed->kifu.size()));
    // Used up here, so that the next review and a retry begin at the start.
    stepper.SkipToTurn(std::exchange(kifuStartTurn, 0));
    BoardAdHooks::AdSet();
}

void KansouGameController::PlayerTypeInitialize() {
    // In review the pairing is the record's own. Once play goes on, the dialog's choice replaces
    // the level: for two persons it becomes `Player`, so `playersOf` puts a person on both sides.
    // The order is kept, so the person stays on the same side against the computer.
    KifuData pairing{.level = reviewed->level, .order = reviewed->order};
    if (playMode) {
        const bool twoPersons = playOnDialog.battleType != PlayOnDialog::againstComputer;
        pairing.level = twoPersons ? static_cast<int>(PlayerType::Player) : playOnDialog.kansouCPU();
    }
    playerTypes = RecordStepper::playersOf(pairing);
}

void KansouGameController::onUpdate() {
    FullGameController::onUpdate();
    undoButton.enabled = mayUndo();
}

void KansouGameController::showReviewedPosition() {
    // Play cannot go on from the end of the record, so there the start button gives way to the
    // save button.
    taikyokuStartButton.setVisible(!stepper.atEnd());
    userKifuSaveButton.setVisible(stepper.atEnd());
    KifuPlaySituationPrint();
}

int KansouGameController::evaluationAfter(int turn) {
    // Entry 0 belongs to the position after move 1, so turn 3 reads entry 2. The start position,
    // and turns past the end of the log, count as 0.
    return turn > 0 && turn <= std::ssize(gameSituationLog) ? gameSituationLog[turn - 1] : 0;
}

void KansouGameController::KifuPlaySituationPrint() {
    SituationGaugePrint(evaluationAfter(stepper.playTurn()));
}

void KansouGameController::SituationWrite() {
    // In review the values come from `gameSituationLog`, so only the graph is redrawn.
    if (playMode) FullGameController::SituationWrite();
    SituationGraphPrint();
}

void KansouGameController::SituationGraphPrint() {
    // Values are side 0's. If side 1 is the only person, they are turned round, and 300 is drawn
    // as -300.
    const int sign = !isPerson(0) && isPerson(1) ? -1 : 1;
    const int recordMoves = playMode ? static_cast<int>(kifuPlayLog.size()) : gameTurn();
    std::vector<int> points;
    for (int turn = 1; turn <= recordMoves; ++turn) points.push_back(sign * evaluationAfter(turn));
    if (playMode) {
        // Skips the record move that may open `log`, as the loop above has already drawn it. With
        // five moves in `log`, the first from the record, `newMoveCount()` is 4 and `i` runs from
        // 1 to 4.
        for (int i = gameTurn() - newMoveCount(); i < gameTurn(); ++i) points.push_back(sign * situationLog[i]);
    }
    situationGraphDialog.Print(points, static_cast<int>(points.size()));
}

void KansouGameController::UserKifuCheckButton() {
    if (!playMode) {
        // The filter is shown once the reviewed game has been saved, and keeps it from being
        // offered again.
        if (userKifuSaveButtonFilter.visible()) return;
        CreateUserKifuData();
    }
    GameMoveController::UserKifuCheckButton();
}

void KansouGameController::CreateUserKifuData() {
    GameSummary game = summaryOf(reviewed->kifu);
    // Result, time and `unique` come from the reviewed game, not from this screen's state, as do
    // the level and the date below.
    game.result = reviewed->result;
    game.time = reviewed->time;
    game.unique = reviewed->unique;
    KifuLocalUserData record = game.forSlot();
    record.level = reviewed->level;
    record.insertDatetime = record.insertDate = reviewed->insertDataTtime;
    offerForSaving(std::move(record));
}

void KansouGameController::UserKifuSaveSuccess() {
    if (playMode) return GameMoveController::UserKifuSaveSuccess();
    userKifuSaveButtonFilter.show();
    recordSaver->saveRecord = {};
}

void KansouGameController::NormalTikyokuSetup() const {
    // The flag passed by the advertisement is ignored: the review is left whatever it says.
    const auto leaveReview = [](bool) { SceneChanger::SceneChangeStart(SceneName::NormalTikyokuSetup); };
    if (SceneChanger::changing()) return;
    if (!BoardGame::InterstitialJudge::ResultShowJudge()) return leaveReview(false);
    MainAds::ShowInterstitial(guarded(leaveReview));
}
