/*
 * Adds the rules of a mate problem to GameMoveController. setUp reaches the position before it
 * generates the move list and starts the first turn; after that, MoveFinish sends each move either
 * to the base class or, at the limit, to judge, which ends the game. Answer searches are
 * coroutines, so the state is checked again once they resume. The line found and the unsold
 * verdict belong to one turn and are dropped when the next begins.
 */
#include "play/problem/problem_controller.h"

#include "engine/ai/ai_factory.h"
#include "engine/core/modes.h"
#include "play/board/scene_service.h"
#include "runtime/entity.h"
#include "runtime/log.h"

namespace {

constexpr LocalizedText tooHardToSell{"読み切れませんでした。\n小判は使っていません。",
                                      "Too hard to tell, so no gold was spent.", "无法判断，\n未扣除小金幣。"};

}  // namespace

ProblemController::ProblemController(AdScreen screen) : adScreen(screen) {
    promoteRestriction = [this](const Te& te) { return OuteCheck(te); };
}

void ProblemController::onWake() {
    ads = &BoardAdHooks::attach(entity(), adScreen, [this] { Matta(); });
    answerExchange = &entity().add<DiamondExchangeManager>(
        DiamondExchangeManager::StageAnswer,
        DiamondExchangeManager::Delivery{.store = [this] { return answerForSale(); },
                                         .show = [this] { showBoughtAnswer(); }});
}

void ProblemController::setUp() {
    boardModes.tumeshogi = true;
    GameMoveController::setUp();
    reachProblemPosition();
    // The defender searches the positions that the answer is read from, and has the same budget.
    sceneService<AIFactory>().defenderNodeBudget = mateReader.nodeBudget();
    AI_SetUp();
    BoardRewrite();
    TeBufUpdate();
    NextTurnStart();
    BoardAdHooks::AdSet();
}

void ProblemController::PlayerTypeInitialize() {
    playerTypes = {PlayerType::Player, PlayerType::CheckmateCpu};
}

void ProblemController::onUpdate() {
    if (awaitingPerson()) {
        game_time += Time::deltaTime;
        clockTicked();
    }
    GameMoveController::onUpdate();
}

void ProblemController::BoardRewrite() {
    GameMoveController::BoardRewrite();
    TurnTextUpdate();
}

void ProblemController::TeBufUpdate() {
    if (attackerToMove()) {
        // The attacker's list holds checks alone. judge reads this same buffer, and takes an empty
        // one on the defender's turn as mate.
        lastTeBuf = gameProgram.kyokumen.MakeOute(sideToMove());
    } else {
        GameMoveController::TeBufUpdate();
    }
}

void ProblemController::NextTurnStart() {
    GameMoveController::NextTurnStart();
    lastTumiTeList.clear();
    unsoldAnswer.reset();
    // On the defender's turn this returns at once, because answerAvailable needs the attacker to
    // move; the dialog stays open and the attacker's next turn searches afresh.
    if (checkmateDialog.visible()) AnswerShowStart();
}

void ProblemController::MoveFinish(const Te& te) {
    // Tested before the base class handles the move, so a move that uses up the limit is judged at
    // once instead of being passed on for a reply.
    if (judgedAtLimit && !gameEnd && movesLeft() <= 0) {
        judge(te);
    } else {
        GameMoveController::MoveFinish(te);
    }
}

void ProblemController::judge(const Te& lastMove) {
    // The turn passes first, so that the list generated next belongs to the side that would have
    // to answer the last move.
    passTurn();
    TeBufUpdate();
    BoardRewrite();
    board.markLastMove(lastMove);
    const bool mated = lastTeBuf.empty();
    Debug::Log(mated ? "詰将棋に成功" : "詰将棋に失敗");
    // Only the defender can be mated, whichever side the limit leaves to move.
    const int attacker = attackerToMove() ? sideToMove() : 1 - sideToMove();
    // With attacker 0 and side 1 to move, an empty list passes 1, the mated side; in the other
    // cases the attacker's 0 is passed.
    GameEnd(mated && !attackerToMove() ? 1 - attacker : attacker, false, false);
}

int ProblemController::GameEnd(int result, bool resignation, bool sennchite) {
    const int outcome = GameMoveController::GameEnd(result, resignation, sennchite);
    // A repeated call stops here, which keeps problemEnded from running twice.
    if (outcome == alreadyEnded) return outcome;
    CloseCheckMateStringDialog();
    problemEnded(outcome);
    return outcome;
}

void ProblemController::AnswerShowButton() {
    if (!answerAvailable()) return;
    if (answerUnlocked()) {
        AnswerShowStart();
    } else {
        startRoutine(offerAnswer());
    }
}

Routine ProblemController::offerAnswer() {
    // Only an answer is sold, so the search comes first.
    const std::optional<MateVerdict> found = co_await findAnswer(movesLeft());
    if (!found) co_return;
    // Stored before the exchange opens, because answerForSale decides from it.
    unsoldAnswer = found->kind;
    answerExchange->Open();
}

bool ProblemController::answerForSale() {
    // Checked again at the moment of sale, since play may have gone on after the offer.
    // NextTurnStart empties the verdict, and then neither comparison holds and the sale is refused
    // without an explanation.
    if (answerAvailable() && unsoldAnswer == MateVerdict::Mate) return true;
    if (unsoldAnswer == MateVerdict::TooHard) answerExchange->explainRefusal(tooHardToSell);
    return false;
}

void ProblemController::showBoughtAnswer() {
    // From here on the default answerUnlocked is true, so later presses show the answer without an
    // offer.
    answerUseFlg = true;
    AnswerShowStart();
}

void ProblemController::AnswerShowStart() {
    if (!answerAvailable()) return;
    Debug::Log("!!!!!!!! 答えの検索範囲 " + std::to_string(movesLeft()));
    startRoutine(AnswerShow(movesLeft()));
}

Routine ProblemController::AnswerShow(int restTeTume) {
    co_await coveredSearch.raise();
    // Raising the cover suspends, and the turn or the game may have ended meanwhile. No search
    // follows in that case, so the cover has to be lowered here.
    if (!awaitingPerson()) {
        coveredSearch.lower();
        co_return;
    }
    const std::optional<MateVerdict> found = co_await findAnswer(restTeTume);
    if (found && !gameEnd) showAnswer(*found);
}

RoutineOf<std::optional<MateVerdict>> ProblemController::findAnswer(int restTeTume) {
    // A copy, because the verdict is read after the suspension and must refer to the position the
    // search started from.
    const Kyokumen position = gameProgram.kyokumen;
    const int attacker = sideToMove();
    const std::unique_ptr<SpreadMateSearch> search = answerSearch();
    search->start(position, attacker, restTeTume);
    if (!co_await coveredSearch.run(*search)) co_return std::nullopt;
    co_return MateReader::verdictOf(*search, position, attacker);
}

std::vector<Te> ProblemController::showMate(const MateLine& line) {
    lastTumiTeList = GameMoveController::showMate(line);
    // Cleared even when the line is empty, so that no mark of an earlier answer remains.
    HintMarkReset();
    if (!lastTumiTeList.empty()) {
        const Te& first = lastTumiTeList.front();
        HintMarkSet(first._from, first._to, first);
    }
    return lastTumiTeList;
}

void ProblemController::CloseCheckMateStringDialog() {
    checkmateDialog.hide();
    HintMarkReset();
}

void ProblemController::DebugBackTurn() {
    // stepBack comes last in the test because it changes the game: it must not run while the game
    // is over, a piece is moving or the defender is thinking.
    if (gameEnd || animating || computerThinking() || !stepBack()) return;
    putDown();
    TeBufUpdate();
    BoardRewrite();
}
