/*
 * Plays the composed position with a person attacking and either a person or CheckmateCpu
 * defending. setUp raises EditTestMode and takes EditMode down; leaving for the editor reverses
 * both, while a restart clears EditTestMode and loads the same scene anew. At the end the verdict
 * is read from the final position, not from the result passed in.
 */
#include "userproblems/editor/test_play/edit_test_game_controller.h"

#include "play/board/board_texts.h"
#include "shell/game_setting.h"
#include "shell/scene_changer.h"
#include "shell/time_text.h"

using namespace BoardTexts;

namespace {

constexpr int defendingSide = 1;
constexpr LocalizedText editTestGoteWin{"詰みです。", "It is packed.", "它是包装。"};
constexpr LocalizedText editTestSenteWin{"詰みませんでした。", "You could not checkmate.", "你不能结束它。"};

}  // namespace

EditTestGameController::EditTestGameController() : ProblemController(AdScreen::EditTest) {
    mateReader.setNodeBudget(PNSSolver::composedBudget);
    judgedAtLimit = false;
    addSettingPanel();
}

void EditTestGameController::setUp() {
    EditTestMode = true;
    EditorHandover::EditMode = false;
    ProblemController::setUp();
    writeLabels();
    clockTicked();
    Language::whenChanged(*this, [this] { writeLabels(); });
}

void EditTestGameController::chooseDefender(PlayerType defender) {
    GameSetting::firstPlayer = PlayerType::Player;
    GameSetting::laterPlayer = defender;
    // The class name is needed: a virtual call would reach this class's override, which calls
    // chooseDefender again without end.
    GameControllerBase::PlayerTypeInitialize();
}

void EditTestGameController::PlayerTypeChange() {
    // Cancelled first, so that a turn begun for the old defender does not run on past the change;
    // NextTurnStart then begins the turn again for the new one.
    cancelComputerTurn();
    chooseDefender(isPerson(defendingSide) ? PlayerType::CheckmateCpu : PlayerType::Player);
    writeLabels();
    NextTurnStart();
}

void EditTestGameController::writeLabels() {
    changeCPUButoon.text = isPerson(defendingSide) ? playerNameString.str() : "CPU";
    teNumText.text = "0" + tedumeString.str();
    stageNumberText.text = "Stage 1";
    TurnTextUpdate();
}

void EditTestGameController::TurnTextUpdate() {
    tsumeTurnText.text = temeString.with(gameTurn() + 1);
}

void EditTestGameController::clockTicked() {
    timeText.text = GetTimeString(game_time);
}

void EditTestGameController::problemEnded(int) {
    mated = !attackerToMove() && !gameProgram.kyokumen.hasLegalMove(defendingSide);
    testResultText.text = (mated ? editTestGoteWin : editTestSenteWin).str();
    // A side left without a move ends the test at the move it cannot play; repetition and the limit end it at the
    // move that was played, before the turn passes.
    const bool endedOnAttackersTurn = attackerToMove() && lastMover() != 1 - defendingSide;
    // After four moves, with the attacker to play and no check left, move 5 is shown. If
    // repetition ends the test right at the attacker's move 5, the count is already 5 and stays.
    testResultTurnText.text = temeString.with(endedOnAttackersTurn ? gameTurn() + 1 : gameTurn());
    resultTimeText.text = GetTimeString(game_time, true);
    timeParent.hide();
    tsumeTurnText.hide();
    playButtons.hide();
    answerButton.hide();
}

void EditTestGameController::BackScene() {
    // A second tap during a scene change would otherwise start another.
    if (SceneChanger::changing()) return;
    End();
    EditorHandover::EditMode = ProblemHandover::TumeshogiMode = true;
    SceneChanger::SceneChangeStart(SceneName::Edit);
}

void EditTestGameController::Reset() {
    End();
    SceneChanger::SceneChangeStart(SceneName::EditTestMode);
}
