// How the editor's position changes: by taps, by the piece tools and from the built-in problems.

#include "engine/core/board_data.h"
#include "engine/mate/shortest_mate_search.h"
#include "shell/game_setting.h"
#include "userproblems/editor/composing/composing_rules.h"
#include "userproblems/editor/composing/default_position.h"
#include "userproblems/editor/edit_game_controller.h"

void EditGameController::PlayerTypeInitialize() {
    GameSetting::firstPlayer = PlayerType::Player;
    GameSetting::laterPlayer = PlayerType::CheckmateCpu;
    GameControllerBase::PlayerTypeInitialize();
}

void EditGameController::SelectNode(PanelNode& p) {
    // During the tutorial, taps are dropped while it is not waiting for the player.
    if (tutorial && !tutorial->awaitingPlayer()) return;
    GameMoveControllerUP::SelectNode(p);
    refreshTools();
}

void EditGameController::InsertKoma(PanelNode& insertK) {
    if (tutorial && !tutorial->awaitingPlayer()) return;
    GameMoveControllerUP::InsertKoma(insertK);
    refreshTools();
}

void EditGameController::Move(Te te) {
    if (tutorial) tutorial->guide.release();
    GameMoveControllerUP::Move(te);
    // The base class has to make the move first, because the judgement looks at the piece on its
    // new square.
    judgePlacement(te._to);
    // A sliding piece is drawn when it lands.
    if (!animating) BoardRewrite();
}

void EditGameController::judgePlacement(Pos square) {
    // `settle` changes the position as well: by the time the dialog appears, the refused piece is
    // in the box.
    if (!square.onBoard() || Composing::settle(gameProgram.kyokumen, square) != Composing::Placement::Refused) return;
    // Gives the turn to the side that holds the box.
    gameProgram.gameSengo = Composing::pieceBox;
    hansokuDialog.show();
}

void EditGameController::BoardRewrite() {
    GameMoveControllerUP::BoardRewrite();
    refreshTools();
}

void EditGameController::HaveKomaButton(int sengo) {
    // The defender's king is merely put down again, because it may not leave the board.
    if (!selectNode || selectNode->komaInf() == EOU) return CancelChangeKoma();
    gameProgram.gameSengo = sengo;
    // A piece picked up from a hand passes from that hand to the other; one from the board is
    // taken off its square.
    if (insertKoma()) {
        Composing::passBetweenHands(gameProgram.kyokumen, selectNode->handPlayerIndex, selectNode->komaInf(), sengo);
    } else {
        Composing::takeIntoHand(gameProgram.kyokumen, selectNode->pos(), sengo);
    }
    // Must come after the edit, which still reads `selectNode`; this call puts the piece down.
    CancelChangeKoma();
    TutotialJudge(1, false);
    NextTurnStart();
}

void EditGameController::EditChangeKomaInfo(KOMAINF koma) {
    if (!selectNode || insertKoma()) return;
    gameProgram.kyokumen.Board[selectNode->pos()] = koma;
    // The new face is written first and judged where it stands, so a promoted piece turned back
    // into a pawn can end up in the box.
    judgePlacement(selectNode->pos());
    CancelChangeKoma();
}

void EditGameController::CancelChangeKoma() {
    putDown();
    BoardRewrite();
}

void EditGameController::TeBufUpdate() {
    // The tutorial's expected move comes first and is then the sole entry. Otherwise a person gets
    // the checking moves, and the computer's side is left to the base class.
    if (const std::optional<Te> expected = tutorial ? tutorial->expectedMove() : std::nullopt) {
        lastTeBuf = {*expected};
    } else if (personToMove()) {
        lastTeBuf = gameProgram.kyokumen.MakeOute(sideToMove());
    } else {
        GameMoveControllerUP::TeBufUpdate();
    }
}

void EditGameController::SelectEffect(const BoardView::Reach& jug) {
    // Outside the tutorial the reach of a picked-up piece is not shown.
    if (tutorial) GameMoveControllerUP::SelectEffect(jug);
}

void EditGameController::NextTurnStart() {
    if (tutorial) tutorial->NextTurnStart();
}

void EditGameController::TutotialJudge(int plus, bool reverse) {
    if (tutorial) tutorial->guide.TutotialJudge(plus, reverse);
}

void EditGameController::showSourcePosition() {
    // Rebuilds the opening position and replays the game up to the turn where the problem starts.
    RecreateBoardData(BoardData::write(Kyokumen::startPosition()));
    SkipToTurn(defaults.kifuData.kifu, defaults.tumeshogiData.startTurn);
    BoardRewrite();
    TeBufUpdate();
}

Routine EditGameController::CreateBoardDataDefaultIE() {
    co_await coveredSearch.raise();
    // Has to precede the search, which starts from the position now on the board.
    showSourcePosition();
    ShortestMateSearch search(PNSSolver::composedBudget);
    search.start(gameProgram.kyokumen, sideToMove(), MateCheck::nTetsume);
    // If the run yields false, the routine ends here and the untrimmed position stays on the
    // board.
    if (!co_await coveredSearch.run(search)) co_return;
    gameProgram.kyokumen = DefaultPosition::trimmed(gameProgram.kyokumen, search.line());
    gameProgram.gameSengo = Composing::pieceBox;
    BoardRewrite();
}

void EditGameController::debugStep(bool forward) {
    // While a piece is sliding the step is not even tried, because the `||` stops at `animating`.
    if (animating || !(forward ? NextTurn(defaults.kifuData.kifu) : BackTurn())) return;
    TeBufUpdate();
    CancelChangeKoma();
}
