/*
 * Runs the solving of one posted problem, from checking its record to reporting the result, and
 * handles goods and comments around it. The problem is the shared selectUserProblem, whose counts
 * are updated in place and outlast a replay. setUp prepares the board before the base class builds
 * the game, and problemEnded fills the result view and reports the play unless DataNotSend is set.
 * The ways out go through End before they change the scene.
 */
#include "userproblems/solve/user_problem_game_controller.h"

#include "platform/utility.h"
#include "play/board/board_texts.h"
#include "server/userproblems/user_problem_play_status_manager.h"
#include "shell/game_setting.h"
#include "shell/handover.h"
#include "shell/save_data.h"
#include "shell/scene_changer.h"
#include "shell/screen_fade_manager.h"
#include "userproblems/play_state.h"
#include "userproblems/problem_check.h"

UserProblemGameController::UserProblemGameController() : ProblemController(AdScreen::UserProblem) {
    mateReader.setNodeBudget(PNSSolver::composedBudget);
    addSettingPanel();
    commentDialog.onListed += [this](int count) { CommentTextChange(count); };
    commentDialog.onSent += [this] { CommentButton(); };
}

void UserProblemGameController::setUp() {
    const QB::UserProblemDto& problem = selectUserProblem;
    // A draft without a length passes isWellFormed but cannot be played, hence the second test. In
    // either case the game counts as ended and the base setup is skipped.
    if (!isWellFormed(problem) || problem.te == 0) {
        gameEnd = true;
        return errorDialog.show();
    }
    UPMode = true;
    boardModes.userProblemBoardData = problem.board_data;
    nTetsume = sharebutton.te = problem.te;
    // Only a problem never opened is moved up, so opening a solved one again does not lose its
    // solved state.
    if (SaveData::UserProblemStateSaveLoad(problem.id) == neverOpened) {
        SaveData::UserProblemStateSaveRecord(problem.id, problemOpened);
    }
    ProblemController::setUp();

    stageNumberText.text = problem.title;
    timeParent.setText(problem.user_comment);
    showGood();
    writeLength();
    Language::whenChanged(*this, [this] { writeLength(); });
}

void UserProblemGameController::PlayerTypeInitialize() {
    // The person moves first and the computer defends. Both are set before the base method runs.
    GameSetting::firstPlayer = PlayerType::Player;
    GameSetting::laterPlayer = PlayerType::CheckmateCpu;
    ProblemController::PlayerTypeInitialize();
}

void UserProblemGameController::onUpdate() {
    // The picture for sharing shows the problem as it begins.
    if (!startFadeEnd && !ScreenFadeManager::Instance().isFadeAction) {
        // Set on the first frame after the fade, so the picture is asked for only once.
        startFadeEnd = true;
        screenshot.show();
    }
    ProblemController::onUpdate();
}

void UserProblemGameController::writeLength() {
    teNumText.text = "/" + std::to_string(nTetsume) + BoardTexts::tedumeString.str();
}

void UserProblemGameController::TurnTextUpdate() {
    // During play this is the number of the move to come, after the end that of the last one: with
    // gameTurn() at 2 it reads 3, then 2.
    tsumeTurnText.text = std::to_string(gameEnd ? gameTurn() : gameTurn() + 1);
}

void UserProblemGameController::problemEnded(int result) {
    TurnTextUpdate();
    timeParent.hide();
    playButtons.hide();
    // Adds this play itself, because report raises the stored count only further down and not at
    // all when nothing is sent.
    resultPlayText.text = std::to_string(selectUserProblem.play_count + 1LL);
    CommentTextChange(selectUserProblem.comment_count);
    if (result == personWon) {
        SaveData::UserProblemAnswerCount += 1;
        // Recorded only on a win, so a lost replay leaves an earlier solved state alone.
        SaveData::UserProblemStateSaveRecord(selectUserProblem.id, problemSolved);
    }
    if (!GameHandover::DataNotSend) report(result);
}

// Sends two separate requests, one with the details of this play and one that adds to the
// problem's totals. The local count goes up without waiting for either, so a replay starts from
// the new number.
void UserProblemGameController::report(int resultNum) const {
    QB::UserProblemPlayStatusManager::InsertUserProblemPlayStatusList(
        Utility::GenerateId(), selectUserProblem.id, resultNum, static_cast<int>(game_time), answerUseFlg ? 1 : 0);
    ++selectUserProblem.play_count;
    QB::UserProblemManager::UpDateUserProblemAddResult(selectUserProblem.id, resultNum == personWon ? 1 : 0);
}

void UserProblemGameController::GoodButton() {
    const int id = selectUserProblem.id;
    // One good per problem: a saved value other than 0 ends it here.
    if (SaveData::UserProblemLoad(id) != 0) return;
    if (GameHandover::DataNotSend) {
        // When nothing is sent, the good is saved and counted on the device alone.
        keepGood(id, selectUserProblem.good_count + 1);
        return showGood();
    }
    // Kept only once the server has it, since a good that is kept is never sent again.
    goodButton.enabled = false;
    const auto sent = guarded([this] {
        goodButton.enabled = true;
        showGood();
    });
    const auto failed = guarded([this](const Wire::Failure& failure) {
        goodButton.enabled = true;
        goodFailedDialog.describeFailure(failure);
        goodFailedDialog.show();
    });
    // The reply callback captures the id and not the screen, so saving the good does not depend on
    // the controller. What touches the buttons and labels goes through guarded.
    QB::UserProblemManager::UpDateUserProblemAddGood(
        id, 1,
        [id, sent, expected = selectUserProblem.good_count + 1](const QB::UserProblemJson& reply) {
            const auto& problems = reply.userProblemList;
            // The server's count wins, since others may have added goods meanwhile. An empty reply
            // falls back on the expected one: 4 becomes 5.
            keepGood(id, problems.empty() ? expected : problems.front().good_count);
            sent();
        },
        failed);
}

void UserProblemGameController::keepGood(int id, int count) {
    SaveData::UserProblemRecord(id, 1);
    Preferences::save();
    // Another problem may have been selected by the time the reply comes, and its count must not
    // be overwritten.
    if (selectUserProblem.id == id) selectUserProblem.good_count = count;
}

void UserProblemGameController::showGood() {
    goodButtonCover.setVisible(SaveData::UserProblemLoad(selectUserProblem.id) == 1);
    resultGoodText.text = std::to_string(selectUserProblem.good_count);
}

void UserProblemGameController::CommentButton() {
    // Shows the comment just sent without changing the stored count, which CommentTextChange sets
    // from the next listing. The sum is made in 64 bits so that it cannot overflow.
    resultCommentText.text = std::to_string(selectUserProblem.comment_count + 1LL);
}

void UserProblemGameController::CommentTextChange(int count) {
    selectUserProblem.comment_count = count;
    resultCommentText.text = std::to_string(count);
}

void UserProblemGameController::End() {
    // No search may start while the screen fades out.
    cancelComputerTurn();
    stopPlay();
    UPMode = false;
}

void UserProblemGameController::BackScene() {
    End();
    // Returns to the scene the problem was opened from, or to the edit hub if none was recorded.
    SceneChanger::SceneChangeStart(openedSceneName.empty() ? toString(SceneName::EditHub) : openedSceneName);
}

void UserProblemGameController::OtherPageScene() {
    End();
    OtherPageHandover::open(selectUserProblem);
}

// Starts over by loading the scene anew. selectUserProblem stays as it is, so setUp finds the same
// problem and turns UPMode on again.
void UserProblemGameController::Reset() {
    End();
    SceneChanger::SceneChangeStart(SceneName::UserProblemGame);
}
