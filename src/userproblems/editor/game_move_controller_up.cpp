/*
 * Turns taps on squares and hand pieces into moves played at once, and keeps a way back from each.
 * Move stores the position and the side before the base class plays, so history gains an entry
 * alongside the log, and BackTurn takes one from both. Matta and the stepping through a record
 * rely on the two staying equally long.
 */
#include "userproblems/editor/game_move_controller_up.h"

#include "engine/core/modes.h"
#include "shell/sound_manager.h"

void GameMoveControllerUP::setUp() {
    history.clear();
    GameMoveController::setUp();
}

// With a piece picked up, a tap on its own square or on a king of either side only puts it down,
// which keeps kings from being captured.
void GameMoveControllerUP::SelectNode(PanelNode& p) {
    if (animating || mattaCyecling) return;
    if (!selectNode) {
        TutotialJudge(1, true);
        pickUp(p);
    } else if (selectNode->komaInf() == EMPTY) {
        putDown();
    } else if (&p == selectNode || kindOf(p.komaInf()) == OU) {
        putDown();
        TutotialJudge(-1, true);
    } else {
        TutotialJudge(1, false);
        Move(insertKoma() ? dropOn(p) : boardMoveTo(p));
    }
}

void GameMoveControllerUP::InsertKoma(PanelNode& insertK) {
    const bool again = &insertK == selectNode;
    TutotialJudge(again ? -1 : 1, false);
    again ? putDown() : pickUp(insertK);
}

Te GameMoveControllerUP::dropOn(const PanelNode& target) {
    // Either hand may drop, so the side becomes that of the hand the piece lies in. Move then
    // stores this side in its snapshot, not the earlier one.
    gameProgram.gameSengo = selectNode->handPlayerIndex;
    Te drop = moveTo(target, false);
    // The only king that can be in a hand is the attacker's.
    if (drop.koma == EOU) drop.koma = OU;
    return drop;
}

Te GameMoveControllerUP::boardMoveTo(const PanelNode& target) const {
    const Te plain = moveTo(target, false);
    if (!boardModes.editTutorial || !GameProgram::PromateAble[plain.koma]) return plain;
    const bool forced = Kyokumen::ForcePromote(plain._from, plain._to, plain.koma, sideToMove());
    return moveTo(target, forced || (promoteRestriction && !promoteRestriction(plain)));
}

void GameMoveControllerUP::Move(Te te) {
    if (!te.isEmpty()) history.push_back({gameProgram.kyokumen, sideToMove()});
    GameMoveController::Move(te);
}

void GameMoveControllerUP::MoveFinish(const Te& te) {
    SoundManager::play(SoundManager::piece);
    TeBufUpdate();
    showFinishedMove(te);
}

void GameMoveControllerUP::Matta() {
    if (!canUndo()) return;
    // Copied, because BackTurn removes the logged entry while the animation still needs the move.
    const Te te = log.back();
    putDown();
    uncountPosition(te);
    BackTurn();
    showMoveBack(te, [this](const Te&) {
        TeBufUpdate();
        LastOuteUpdate();
        showFinishedMove(lastMove());
    });
}

int GameMoveControllerUP::moverOf(const Te& te) const {
    // The turn does not pass here, so a move is the side's whose piece it moves.
    return sideOf(te.koma);
}

bool GameMoveControllerUP::NextTurn(std::span<const Te> kifu) {
    if (log.size() >= kifu.size()) return false;
    const Kyokumen& position = gameProgram.kyokumen;
    // The log's length is the index of the next move: after three moves that is kifu[3], and a
    // record of three has none left.
    const Te te = position.playable(kifu[log.size()]);
    const bool atHand =
        te.isDrop() ? position.Hand[sideToMove()][kindOf(te.koma)] > 0 : position.Board[te._from] == te.koma;
    if (!atHand || kindOf(te.capure) == OU) return false;
    history.push_back({position, sideToMove()});
    return stepForward(kifu);
}

bool GameMoveControllerUP::BackTurn() {
    if (history.empty()) return false;
    gameProgram.kyokumen = history.back().kyokumen;
    gameProgram.gameSengo = history.back().sengo;
    history.pop_back();
    log.pop_back();
    return true;
}

void GameMoveControllerUP::SkipToTurn(std::span<const Te> kifu, int targetTurn) {
    while (gameTurn() < targetTurn && NextTurn(kifu)) {
    }
}
