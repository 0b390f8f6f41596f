/*
 * Each selection rebuilds the position, redraws it, then generates moves from it and marks their
 * targets, so the order of steps in DisplayUpdate matters.
 */
#include "play/help/help_game_controller.h"

namespace {
constexpr Pos centre{5, 5};
}  // namespace

void HelpGameController::Initialize() {
    gameProgram = GameProgram();
    board.hideHands();
}

void HelpGameController::SelectKoma(KOMAINF komaInf) {
    selectKomaType = komaInf;
    DisplayUpdate();
}

void HelpGameController::DisplayUpdate() {
    SetBoard();
    BoardRewrite();
    lastTeNum = 0;
    gameProgram.kyokumen.MakeMoves(sideToMove(), lastTeNum, lastTeBuf);
    // Moves that do not start at the centre are left unmarked.
    SelectEffect([](int dan, int suji, const Te& te) { return te._from == centre && te._to == Pos{dan, suji}; });
}

void HelpGameController::SetBoard() {
    for (const Pos pos : allSquares) gameProgram.kyokumen.Board[pos] = pos == centre ? selectKomaType : EMPTY;
}

void HelpGameController::SelectEffect(const BoardView::Reach& jug) {
    board.markReachable(lastTeBuf.first(lastTeNum), sideToMove(), jug);
}
