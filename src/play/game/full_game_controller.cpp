/*
 * Adds full-game bookkeeping on top of GameMoveController: it refreshes the turn display on each
 * update, logs the evaluation as turns start, and gathers the finished game's facts into a
 * GameSummary. The summary reads live controller state, so it describes the game at the moment of
 * the call.
 */
#include "play/game/full_game_controller.h"

#include "play/board/board_texts.h"
#include "play/records/record_slots.h"
#include "runtime/log.h"
#include "shell/shogi_singleton.h"

FullGameController::FullGameController() {
    playerLabels.emplace(*this);
    computer.thinkMeterImage.emplace(*this, "thinkMeterImage");
    addRecordSaver(endDialog);
    addSettingPanel();
}

bool FullGameController::guidance() {
    return ShogiSingleton::instance && ShogiSingleton::instance->gameSetting.shidouMode;
}

void FullGameController::onUpdate() {
    GameMoveController::onUpdate();
    turnText.text = BoardTexts::turnString.with(GetFullGameTurn());
    // On an unturned board side 0 is the lower one, on a turned board side 1. With side 1 to move
    // and the board turned, both halves are true and the result is true.
    lowerToMove = (sideToMove() == 1) == board.turned;
}

void FullGameController::SituationWrite() {
    const int value = evaluation();
    // The evaluation after move 1 goes into slot 0. Turn 0 has no slot, and turns past the end of
    // the log are not stored, though the gauge still shows them.
    if (gameTurn() > 0 && gameTurn() <= std::ssize(situationLog)) situationLog[gameTurn() - 1] = value;
    if (situationManager_oldVer) situationManager_oldVer->SituationWrite(value, gameTurn(), board.turned);
    SituationGaugePrint(value);
}

void FullGameController::NextTurnStart() {
    SituationWrite();
    GameMoveController::NextTurnStart();
}

int FullGameController::secondsPlayed() const {
    constexpr int implausible = 100'000;
    const std::int64_t time = Clock::now() - gameStartTime;
    // A clock changed during play can give a negative or huge difference. Such a time is logged
    // and counted as 0, as is anything from 100,000 seconds up.
    if (time >= 0 && time < implausible) return static_cast<int>(time);
    Debug::Log("Implausible game time: " + std::to_string(time));
    return 0;
}

GameSummary FullGameController::summaryOf(std::span<const Te> moves) const {
    return {.playerTypes = playerTypes,
            .moves = {moves.begin(), moves.end()},
            .guidance = guidance(),
            .undoUsed = mattaSendFlg,
            .outeCount = lastMoverChecksInARow(),
            .checkmateList = checkmateList};
}

GameSummary FullGameController::summaryAtEnd(std::span<const Te> moves, int outcome, bool resignation,
                                             bool sennchite) const {
    using enum KifuLocalUserData::Ending;
    GameSummary game = summaryOf(moves);
    game.result = outcome;
    game.time = secondsPlayed();
    // Repetition takes precedence over resignation when both flags are set.
    game.unique = sennchite ? repeated : resignation ? resigned : playedOut;
    return game;
}

void FullGameController::offerForSaving(KifuLocalUserData record) {
    // The callback owns the record, so it can be stored long after this call. A later call
    // replaces the callback and with it the record on offer.
    recordSaver->saveRecord = [record = std::move(record)](const std::string& title) {
        return RecordSlots::KifuSave(record, title);
    };
}
