// Repetition, undo, resignation and the result.

#include "engine/core/zobrist_hash_key_gen.h"
#include "play/board/board_texts.h"
#include "play/board/game_move_controller.h"
#include "play/board/scene_service.h"

std::uint64_t GameMoveController::positionKey() const {
    return Repetition::keyOf(sceneService<ZobristHashKeyGen>(), gameProgram.kyokumen, sideToMove());
}

void GameMoveController::SennchiteCheck() {
    const bool check = !lastOute.empty();
    maxOuteCount[sideToMove()] = check ? maxOuteCount[sideToMove()] + 1 : 0;
    const Repetition::Verdict verdict = Repetition::count(gameProgram.sennichiteCheckLog, positionKey(), check);
    if (verdict != Repetition::Verdict::goesOn) {
        GameEnd(verdict == Repetition::Verdict::moverLoses ? sideToMove() : nobody, false, true);
    }
}

void GameMoveController::uncountPosition() {
    const auto seen = gameProgram.sennichiteCheckLog.find(positionKey());
    if (seen != gameProgram.sennichiteCheckLog.end() && seen->second > 0) --seen->second;
}

bool GameMoveController::canUndo() const {
    return awaitingPerson() && gameTurn() > (isPerson(0) ? 0 : 1);
}

void GameMoveController::Matta() {
    if (!canUndo()) return;
    MattaTextSet();
    mattaSendFlg = true;
    startRoutine(MattaCyecle());
}

Routine GameMoveController::MattaCyecle() {
    mattaCyecling = true;
    promateDialog.hide();
    putDown();
    board.showChecks({});
    do {
        const Te te = log.back();
        passTurn();
        uncountPosition();
        gameProgram.kyokumen.Back(sideToMove(), te);
        co_await MoveAnimation(te, te._to, te._from, {});
        log.pop_back();
        BoardRewrite();
        board.markLastMove(te);
        TeBufUpdate();
        co_await seconds(turnInterbalTime);
    } while (!personToMove() && !log.empty());
    lastOute = checksAgainst(sideToMove());
    mattaCyecling = false;
    NextTurnStart();
}

void GameMoveController::MattaTextSet() {
    if (undoLabels) undoLabels->MattaTextSet(mattaNum);
}

void GameMoveController::Resignation() {
    touryouDialog.hide();
    if (awaitingPerson()) GameEnd(sideToMove(), true, false);
}

void GameMoveController::stopPlay() {
    gameEnd = true;
    promateDialog.hide();
    touryouDialog.hide();
    putDown();
}

int GameMoveController::GameEnd(int result, bool resignation, bool sennchite) {
    if (gameEnd) return alreadyEnded;
    stopPlay();
    const int loser = result == 0 || result == 1 ? result : nobody;
    // Between two persons, the result is the first player's.
    const int person = isPerson(0) ? 0 : 1;
    const GameResult outcome = loser == nobody ? drawn : loser != person && isPerson(person) ? personWon : personLost;
    endDialog.present(outcome, endTextFor(loser, resignation, sennchite));
    return outcome;
}

std::string GameMoveController::endTextFor(int loser, bool resignation, bool sennchite) const {
    using namespace BoardTexts;
    if (loser == nobody) return sennchite ? tenhikiString.str() : std::to_string(maxTurn) + hikiwakeString.str();
    if (sennchite) return ten1String.str() + sideName(loser) + ten2String.str();
    return resignation ? sideName(loser) + touryouString.str() : sideName(1 - loser) + katiString.str();
}

void GameMoveController::addRecordSaver(Bindable& buttonOwner) {
    recordSaver.emplace(
        *this, buttonOwner, [this] { UserKifuCheckButton(); }, [this] { UserKifuSaveSuccess(); });
}
