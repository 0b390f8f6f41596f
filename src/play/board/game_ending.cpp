// Repetition, undo, resignation and the result.

#include "engine/core/zobrist_hash_key_gen.h"
#include "play/board/board_texts.h"
#include "play/board/game_move_controller.h"
#include "play/board/scene_service.h"

// The mover is the side whose move led to the position, not the side to play next. Counting and
// taking back must name the same side, or their keys will not match.
std::uint64_t GameMoveController::positionKey(int mover) const {
    return Repetition::keyOf(sceneService<ZobristHashKeyGen>(), gameProgram.kyokumen, mover);
}

// Right only while the turn stands with the side that plays the move: Move counts before passTurn,
// and MattaCyecle passes the turn back before it uncounts.
int GameMoveController::moverOf(const Te&) const {
    return sideToMove();
}

void GameMoveController::countFirstPosition(const Te& te) {
    // The position that the first move counted is made in is the game's first, wherever moves were replayed to it.
    Repetition::Log& counted = gameProgram.sennichiteCheckLog;
    // Keyed as if the side not about to play had made this position: when side 0 moves first, the
    // key is for side 1.
    if (!counted.started()) counted.start(positionKey(1 - moverOf(te)));
}

void GameMoveController::SennchiteCheck(const Te& te) {
    const int mover = moverOf(te);
    // Counted for the side whose move it is, which on the editor's board need not be the side to move.
    outeCountsBefore.push_back(maxOuteCount);
    // A quiet move resets only the mover's own count: checks on three moves running give 1, 2, 3,
    // and that side's next quiet move gives 0, whatever the other side plays between.
    maxOuteCount[mover] = gameProgram.kyokumen.inCheck(1 - mover) ? maxOuteCount[mover] + 1 : 0;
    const Repetition::Verdict verdict =
        gameProgram.sennichiteCheckLog.count(positionKey(mover), mover, gameProgram.kyokumen.inCheck(1 - mover));
    if (verdict == Repetition::Verdict::goesOn) return;
    const int loser = verdict == Repetition::Verdict::moverLoses  ? mover
                      : verdict == Repetition::Verdict::moverWins ? 1 - mover
                                                                  : nobody;
    GameEnd(loser, false, true);
}

void GameMoveController::uncountMove(const Te& te) {
    // The key is read from the board, so this must run while the move still stands on it, before
    // Kyokumen::Back.
    gameProgram.sennichiteCheckLog.takeBack(positionKey(moverOf(te)));
    if (outeCountsBefore.empty()) return;
    maxOuteCount = outeCountsBefore.back();
    outeCountsBefore.pop_back();
}

int GameMoveController::lastMover() const {
    return log.empty() ? nobody : sideOf(log.back().koma);
}

int GameMoveController::lastMoverChecksInARow() const {
    return log.empty() ? 0 : maxOuteCount[lastMover()];
}

bool GameMoveController::canUndo() const {
    // With a computer as side 0, its opening move alone cannot be undone, since no person's turn
    // lies before it: one move gives 1 > 1, which is false.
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
        uncountMove(te);
        gameProgram.kyokumen.Back(sideToMove(), te);
        co_await MoveAnimation(te, te._to, te._from, {});
        log.pop_back();
        BoardRewrite();
        board.markLastMove(lastMove());
        TeBufUpdate();
        co_await seconds(turnInterbalTime);
    } while (!personToMove() && !log.empty());
    // LastOuteUpdate would look at the wrong king here, as it expects a turn that has not passed
    // yet.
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
    // The first ending stands: a move that both completes a repetition and reaches the move limit
    // ends by repetition, which Move checks first.
    if (gameEnd) return alreadyEnded;
    stopPlay();
    const int loser = result == 0 || result == 1 ? result : nobody;
    // Between two persons, the result is the first player's.
    const int person = isPerson(0) ? 0 : 1;
    // For a person as side 1 against a computer, a loss by side 0 gives personWon. Between two
    // computers isPerson(person) is false, so a decided game gives personLost.
    const GameResult outcome = loser == nobody ? drawn : loser != person && isPerson(person) ? personWon : personLost;
    endDialog.present(outcome, endTextFor(loser, resignation, sennchite));
    return outcome;
}

std::string GameMoveController::endTextFor(int loser, bool resignation, bool sennchite) const {
    using namespace BoardTexts;
    if (loser == nobody) return sennchite ? tenhikiString.str() : std::to_string(maxTurn) + hikiwakeString.str();
    if (sennchite) return ten1String.str() + sideName(loser) + ten2String.str();
    // Resignation names the loser, mate the winner.
    return resignation ? sideName(loser) + touryouString.str() : sideName(1 - loser) + katiString.str();
}

void GameMoveController::addRecordSaver(Bindable& buttonOwner) {
    recordSaver.emplace(
        *this, buttonOwner, [this] { UserKifuCheckButton(); }, [this] { UserKifuSaveSuccess(); });
}
