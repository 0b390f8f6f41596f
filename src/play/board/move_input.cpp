// How taps become moves.

#include "play/board/game_move_controller.h"

GameMoveController::GameMoveController() {
    board.onTap += [this](PanelNode& node) { node.isHand ? InsertKoma(node) : SelectNode(node); };
}

bool GameMoveController::awaitingPerson() const {
    return !gameEnd && !animating && !mattaCyecling && !thinking && !coveredSearch.underWay() && personToMove();
}

void GameMoveController::SelectNode(PanelNode& p) {
    if (!awaitingPerson()) return;
    if (&p == selectNode) {
        putDown();
        TutotialJudge(1, true);
        return;
    }
    // Judged before the branches below, since they change selectNode.
    TutotialJudge(selectNode ? 1 : -1, !selectNode);

    if (selectNode && p.goAble()) {
        moveSelectedTo(p);
    } else if (p.komaInf() != EMPTY && sideOf(p.komaInf()) != sideToMove()) {
        putDown();
    } else {
        // An empty square that is no target also comes here. It becomes selectNode, but
        // SelectEffect marks nothing for it.
        pickUp(p);
    }
}

void GameMoveController::InsertKoma(PanelNode& insertK) {
    if (!awaitingPerson() || insertK.handPlayerIndex != sideToMove()) return;
    const bool again = &insertK == selectNode;
    TutotialJudge(again ? -1 : 1, false);
    if (again) {
        putDown();
    } else {
        pickUp(insertK);
    }
}

void GameMoveController::pickUp(PanelNode& node) {
    board.clearSelection();
    selectNode = &node;
    node.FlyAnimation(true);
    // Drops of different pieces can share a target square, so a hand piece must match by kind as
    // well. SelectEffect reads selectNode, which is why that is set first.
    SelectEffect([&node](int dan, int suji, const Te& te) {
        if (te._to != Pos{dan, suji} || te._from != node.pos()) return false;
        return !node.isHand || kindOf(te.koma) == node.komaInf();
    });
}

void GameMoveController::putDown() {
    selectNode = nullptr;
    board.clearSelection();
}

void GameMoveController::SelectEffect(const BoardView::Reach& jug) {
    // Reset before the early return, so that a selection without a piece never keeps the last
    // one's answer.
    goAbleHave = false;
    if (!selectNode || selectNode->komaInf() == EMPTY) return;
    goAbleHave = board.markReachable(lastTeBuf, sideToMove(), jug);
    board.spotlightTargets();
}

Te GameMoveController::moveTo(const PanelNode& target, bool promote) const {
    const KOMAINF koma = selectNode->komaInf();
    return {selectNode->pos(), target.pos(),
            selectNode->isHand ? Kyokumen::HandToBoardKoma(selectNode->handPlayerIndex, koma) : koma, promote};
}

void GameMoveController::moveSelectedTo(const PanelNode& target) {
    // Both forms are built now because moveTo reads selectNode, which Move clears through putDown.
    const Te plain = moveTo(target, false);
    const Te promoting = moveTo(target, true);
    const auto allowed = [this](const Te& te) { return !promoteRestriction || promoteRestriction(te); };

    // From here the forms narrow down: a drop or a move that cannot promote is played plain, a
    // forced promotion is played promoted, and the person is asked only when both forms are open.
    if (plain.isDrop() || !Kyokumen::PromateJudge(plain._from, plain._to, plain.koma, sideToMove())) {
        Move(plain);
    } else if (Kyokumen::ForcePromote(plain._from, plain._to, plain.koma, sideToMove()) || !allowed(plain)) {
        Move(promoting);
    } else if (!allowed(promoting)) {
        Move(plain);
    } else {
        using Answer = PromotionQuestion::Answer;
        // The answer may come after this method has returned, so the moves are captured by value.
        // Cancel acts as a second tap on the origin square, which puts the piece down if it is
        // still selected.
        promateDialog.ask(plain.koma, [=, this](Answer answer) {
            if (answer == Answer::Cancel) return SelectNode(board.square(plain._from));
            Move(answer == Answer::Promote ? promoting : plain);
        });
    }
}

bool GameMoveController::OuteCheck(const Te& te) const {
    // Tried on a copy, so neither the game's position nor its log changes.
    Kyokumen after = gameProgram.kyokumen;
    after.Move(sideToMove(), te);
    return after.inCheck(1 - sideToMove());
}
