// Playing on from a reviewed position.

#include "play/review/kansou_game_controller.h"

void KansouGameController::KansouRestart() {
    constexpr float effectSeconds = 1.2f;
    if (!reviewed || playMode || animating || stepper.atEnd()) return;
    playOnDialog.hide();
    stepper.close();
    restartContents.show();
    // Set before the set-up below, because `PlayerTypeInitialize` and the input handlers choose by
    // it.
    playMode = true;

    // Repetitions count from here, while the move limit counts the record's moves too.
    const GameProgram kifuPlayGameProgram = gameProgram;
    // `GameMoveController::setUp` prepares a game anew, so the moves and the position shown are
    // copied before it, and the position is put back after it. The limit is lowered here too,
    // while `gameTurn()` still counts the record's moves: 300 with 40 moves shown becomes 260.
    kifuPlayLog = log;
    maxTurn -= gameTurn();
    GameMoveController::setUp();
    AI_SetUp();
    gameProgram = kifuPlayGameProgram;
    sengoOffsetMode = sideToMove() == 1;
    // If play starts after three moves, side 1 is to move. The third move then fills entry 0 of
    // `log`, and the first new one goes to entry 1, a place for side 1. `newMoveCount` leaves the
    // opening entry out.
    if (sengoOffsetMode) log.push_back(kifuPlayLog.back());

    // The checks that the last move shown gives.
    passTurn();
    // Runs with the turn passed to the other side; the second pass restores the side to move.
    LastOuteUpdate();
    passTurn();

    TeBufUpdate();
    startEffect.play("start", effectSeconds);
    showFinishedMove(lastMove());
}

Te KansouGameController::lastMove() const {
    // Without the offset the new log starts empty although a record move is on the board, and that
    // move is the answer then.
    if (!log.empty() || kifuPlayLog.empty()) return GameMoveController::lastMove();
    return kifuPlayLog.back();
}

void KansouGameController::ReturnKifuPlayMode() const {
    if (SceneChanger::changing()) return;
    // `kifuPlayLog` does not grow during play, so its size is still the move at which play began.
    // `setUp` uses the number up after the reload.
    kifuStartTurn = static_cast<int>(kifuPlayLog.size());
    SceneChanger::reloadAtOnce();
}

void KansouGameController::SelectNode(PanelNode& p) {
    // During review the stepper alone moves the pieces, so input on the board is dropped.
    // `InsertKoma` and `AI_Start` keep to the same rule.
    if (playMode) GameMoveController::SelectNode(p);
}

void KansouGameController::InsertKoma(PanelNode& insertK) {
    if (playMode) GameMoveController::InsertKoma(insertK);
}

void KansouGameController::AI_Start() {
    if (playMode) GameMoveController::AI_Start();
}

bool KansouGameController::mayUndo() const {
    // Against the computer an undo takes back its reply and the person's move, and both must be new.
    const int movesTakenBack = isPerson(0) && isPerson(1) ? 1 : 2;
    // With the offset, two moves in `log` are only one new move, so against the computer the undo
    // is refused.
    return playMode && canUndo() && newMoveCount() >= movesTakenBack;
}

void KansouGameController::Matta() {
    if (mayUndo()) GameMoveController::Matta();
}

int KansouGameController::GameEnd(int result, bool resignation, bool sennchite) {
    const int outcome = GameMoveController::GameEnd(result, resignation, sennchite);
    // A repeated call stops here, or the game would be offered for saving twice.
    if (outcome == alreadyEnded) return outcome;

    std::vector<Te> moves = kifuPlayLog;
    // Only the new moves are appended, since the record move that may open `log` is already in
    // `moves`. Three record moves and four new ones leave five in `log` and give seven here.
    moves.insert(moves.end(), log.end() - newMoveCount(), log.end());
    KifuLocalUserData record = summaryAtEnd(moves, outcome, resignation, sennchite).forSlot();
    record.level = static_cast<int>(computerOf(playerTypes));
    offerForSaving(std::move(record));

    recordSaver->kifuResultButton.setVisible(!moves.empty());
    recordSaver->UnderButtonReposi();
    restartContents.hide();
    if (settingDialog->open()) settingDialog->Close();
    return outcome;
}
