/*
 * Runs the screen of one built-in problem, and lets the mode decide what surrounds the shared play
 * of `ProblemController`. The constructor makes `run` or `stageResult`; for a tutorial it makes
 * neither, and `onWake` adds `tutorial`. From then on the overrides branch on which of the three
 * exists, and leave the rest to the base class. Turns pass through `NextTurnStart`, `TeBufUpdate`
 * and `Move`, time through `clockTicked`, and `problemEnded` or `endRun` closes play for the mode
 * at hand.
 */
#include "play/problem/tumeshogi_game_controller.h"

#include "engine/core/move_string.h"
#include "play/board/board_texts.h"
#include "runtime/entity.h"
#include "runtime/log.h"
#include "shell/save_data.h"
#include "shell/scene_changer.h"
#include "shell/time_text.h"

using namespace BoardTexts;

TumeshogiGameController::TumeshogiGameController() : ProblemController(AdScreen::Problem) {
    addSettingPanel();
    if (timeAttack) {
        run.emplace(
            *this, [this] { RandomNext(); }, [this] { StageSelect(); });
    } else if (!Tutorial) {
        stageResult.emplace(*this, [this] { NextStage(); });
    }
}

void TumeshogiGameController::onWake() {
    ProblemController::onWake();
    if (Tutorial) tutorial.emplace(board, entity().add<TutorialTextDialog>());
}

void TumeshogiGameController::setUp() {
    ProblemController::setUp();
    writeHeadings();
    writeClock();
    Language::whenChanged(*this, [this] { writeHeadings(); });
    answerButton.setVisible(stageResult.has_value());
    if (stageResult) AnswerdJudge();
    if (run) run->start({&board, &playButtons});
    if (tutorial) {
        playButtons.hide();
        timeText.hide();
    }
}

void TumeshogiGameController::PlayerTypeInitialize() {
    ProblemController::PlayerTypeInitialize();
    // Turn parity tells the side to move: a problem starting at turn 7 swaps the two entries, one
    // starting at turn 8 keeps them as the base class set them.
    if (problem.startTurn % 2 != 0) std::swap(playerTypes[0], playerTypes[1]);
}

void TumeshogiGameController::writeHeadings() {
    teNumText.text = run ? hayatumeString.str() : std::to_string(problem.te_num) + tedumeString.str();
    stageNumberText.text = run ? "" : tutorial ? tyutoString.str() : "Stage " + std::to_string(stage);
    TurnTextUpdate();
}

void TumeshogiGameController::TurnTextUpdate() {
    tsumeTurnText.text = run ? TimeAttack::solvedText() : temeString.with(nowTumeTurn());
}

void TumeshogiGameController::writeClock() {
    timeText.text = run ? GetTimeString(RandomModeTimer) : GetTimeString(game_time, gameEnd);
    hurry = run && TimeAttack::nearlyOver();
}

void TumeshogiGameController::onUpdate() {
    ProblemController::onUpdate();
    if (tutorial) tutorial->placePointer();
}

void TumeshogiGameController::clockTicked() {
    // The run is closed before the clock is written, so the label shows the timer as `endRun` left
    // it.
    if (run && !run->tick()) endRun();
    writeClock();
}

void TumeshogiGameController::endRun() {
    stopPlay();
    if (settingDialog->open()) settingDialog->Close();
    playButtons.hide();
    retry.hide();
    run->RandomModeResult(game_time);
}

void TumeshogiGameController::TeBufUpdate() {
    if (!tutorial || !personToMove()) return ProblemController::TeBufUpdate();

    // On the player's turn `lastTeBuf` is cut down to one move, the first of the mate line read
    // for `movesLeft()`, and `expect` marks its piece. Without a line, `GameMoveController` fills
    // the buffer instead and nothing new is marked.
    const MateLine answer = mateReader.GetCheckmate(gameProgram.kyokumen, sideToMove(), movesLeft());
    if (answer.moves.empty()) {
        Debug::Log("答えがない　または取得してない");
        return GameMoveController::TeBufUpdate();
    }
    lastTeBuf = {answer.moves.front()};
    tutorial->expect(answer.moves.front(), sideToMove());
}

void TumeshogiGameController::NextTurnStart() {
    if (!tutorial || gameEnd) return ProblemController::NextTurnStart();
    tutorial->explain([this] {
        // `dimBoard` comes last because it dims only if a piece is marked at that moment. Both
        // calls wait for the pages to be read, so the turn does not begin under the text.
        ProblemController::NextTurnStart();
        tutorial->dimBoard();
    });
}

void TumeshogiGameController::TutotialJudge(int plus, bool reverse) {
    if (tutorial) tutorial->TutotialJudge(plus, reverse);
}

void TumeshogiGameController::Move(Te te) {
    if (tutorial) tutorial->release();
    ProblemController::Move(te);
}

void TumeshogiGameController::problemEnded(int result) {
    playButtons.hide();
    writeClock();
    if (tutorial) {
        endDialog.hide();
        tutorial->explain([this] { StageSelect(); });
    } else if (run) {
        timeText.hide();
        run->problemEnded(result == personWon);
        // Comes after `run->problemEnded`, so that the text is made from the run as this result
        // left it.
        TurnTextUpdate();
    } else {
        timeText.setVisible(result == personWon);
        stageList.show();
        stageResult->record(stage, result, game_time, answerUseFlg);
    }
}

bool TumeshogiGameController::AnswerdJudge() {
    const bool answered = SaveData::AnswerStageLoad(stage) == 1;
    answeredIcon.setVisible(answered);
    noAnsweredIcon.setVisible(!answered);
    return answered;
}

void TumeshogiGameController::AnswerShowStart() {
    if (!answerAvailable()) return;
    AnswerdJudge();
    ProblemController::AnswerShowStart();
}

void TumeshogiGameController::storeBoughtAnswer() {
    SaveData::AnswerStageRecord(stage, 1);
}

void TumeshogiGameController::ButtonInterstitial(Action act) {
    // An action asked for during a scene change is dropped, not queued, so a second tap on a way
    // out brings no second interstitial.
    if (!SceneChanger::changing()) ads->ButtonInterstitial(std::move(act));
}

void TumeshogiGameController::Reset() {
    if (run) return TimeAttack::restart();
    ButtonInterstitial([] { SceneChanger::SceneChangeStart(SceneName::TumeshogiGame); });
}

void TumeshogiGameController::NextStage() {
    if (stage < currentTableSize()) ButtonInterstitial([next = stage + 1] { openStage(next); });
}

void TumeshogiGameController::RandomNext() {
    if (run) return openRandomStage();
    SceneChanger::SceneChangeStart(SceneName::TumeshogiGame);
}

void TumeshogiGameController::StageSelect() {
    const SceneName target = run ? SceneName::Title : SceneName::StageSelect;
    ButtonInterstitial([target] { SceneChanger::SceneChangeStart(target); });
}

void TumeshogiGameController::debugStep(bool forward) {
    if (gameEnd || animating || computerThinking()) return;
    // The record's next move fits the board only while nothing else has been played.
    const bool onRecord = problem.kifu.starts_with(MoveString::KifuToString(log));
    // The redraw follows only if a step was made, since `NextTurn` and `BackTurn` leave the screen
    // as it was.
    if (!(forward ? onRecord && NextTurn() : BackTurn())) return;
    putDown();
    TeBufUpdate();
    BoardRewrite();
}

void TumeshogiGameController::debugStage(int step) const {
    constexpr float fadeSeconds = 0.05f;
    openStage(stage + step, fadeSeconds);
}
