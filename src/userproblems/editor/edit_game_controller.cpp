// Opening the editor, checking and sending its position, and leaving it.

#include "userproblems/editor/edit_game_controller.h"

#include "ads/board/board_ad_hooks.h"
#include "engine/core/board_data.h"
#include "runtime/entity.h"
#include "runtime/log.h"
#include "server/ranking/ranking_counters.h"
#include "shell/save_data.h"
#include "shell/scene_changer.h"
#include "userproblems/editor/composing/composing_rules.h"
#include "userproblems/editor/tutorial/edit_tutorial_text_dialog1.h"
#include "userproblems/problem_check.h"
#include "util/escape_manager.h"

EditGameController::EditGameController() {
    mateReader.setNodeBudget(PNSSolver::composedBudget);
    promoteRestriction = [this](const Te& te) { return OuteCheck(te); };
    // `Tutorial` is the request for a tutorial, while `tutorial` is the object that `onWake`
    // creates for it.
    if (!Tutorial) addSettingPanel();

    tools.onSendToHand += [this](int sengo) { HaveKomaButton(sengo); };
    tools.onChange += [this](KOMAINF koma) { EditChangeKomaInfo(koma); };
    tools.onCancel += [this] { CancelChangeKoma(); };
    defaults.onTrimmedWanted += [this] { startRoutine(CreateBoardDataDefaultIE()); };
    defaults.onWholeWanted += [this] { showSourcePosition(); };
    mateCheck.onMateFound += [this] {
        // Puts back the position that was checked, so the board agrees with what the form will
        // send.
        RecreateBoardData(mateCheck.editBoardString);
        userPostDialog.setCondition(PostForm::checked, true);
    };
    goOnToForm.onClick += [this] {
        mateCheck.chackCompreteDialog.hide();
        userPostDialog.EditPostOpenButton();
    };
    sender.editCompreteDialog.onShown += [this] { userPostDialog.hide(); };
}

void EditGameController::onWake() {
    BoardAdHooks::attach(entity(), AdScreen::Editor, [this] { Matta(); });
    // The exchange is tied to `unsoldFinding`: `store` reports whether an answer is waiting, and
    // `show` takes it out, so that one finding is shown once.
    answerExchange = &entity().add<DiamondExchangeManager>(
        DiamondExchangeManager::StageAnswer,
        DiamondExchangeManager::Delivery{.store = [this] { return unsoldFinding.has_value(); },
                                         .show =
                                             [this] {
                                                 // From here on `AnswerShowButton` goes straight to
                                                 // the check, without the exchange.
                                                 answerUseFlg = true;
                                                 mateCheck.tell(*std::exchange(unsoldFinding, std::nullopt));
                                             }});
    if (Tutorial) addTutorial();
}

void EditGameController::addTutorial() {
    // The object has to exist before its events can be connected, and before `setUp` tests for it.
    tutorial.emplace(*this, tools, entity().add<EditTutorialTextDialog1>());
    tutorial->onTask += [this] { TeBufUpdate(); };
    tutorial->onBoard += [this] { loadBoard(); };
    tutorial->onFinished += EditHub;
    editButtons.hide();
}

void EditGameController::setUp() {
    EditMode = true;
    // Clears the mark that `EditTestScene` sets on the way to a test play.
    TestPlayHandover::EditTestMode = false;
    if (tutorial) {
        SaveData::EditHelpTutorial = 1;
        debugParent.hide();
        EscapeManager::add(*this, EditHub);
        tutorial->begin();
    } else {
        // Comes before `loadBoard`, because it chooses the board data of the selected problem.
        openProblem();
        AnswerdJudge();
    }
    loadBoard();
    BoardAdHooks::AdSet();
}

void EditGameController::openProblem() {
    // Emptied first, so that neither a new problem nor a malformed one leaves the previous board
    // behind.
    boardModes.editedProblemBoardData.reset();
    if (selectUserProblem) {
        // A malformed record shows the error and skips the form, the tutorial offer and the name
        // request.
        if (!isWellFormed(*selectUserProblem)) return errorDialog.show();
        boardModes.editedProblemBoardData = selectUserProblem->board_data;
        // The form is filled in advance just for a problem that is already published.
        if (selectUserProblem->active == QB::UserProblemDto::published) userPostDialog.fillFrom(*selectUserProblem);
    }
    if (SaveData::EditHelpTutorial == 0) editHelpTutorialDialog.showInTurn();
    if (RankingCounters::RankingUserName.get().empty()) inputNameDialog.showInTurn();
}

void EditGameController::loadBoard() {
    // The base class sets the position up, so the king can be moved to the box no earlier than
    // this.
    GameMoveControllerUP::setUp();
    // A record from elsewhere may hold the spare king in the attacker's hand.
    gameProgram.kyokumen = Composing::withSpareKingInBox(gameProgram.kyokumen);
    BoardRewrite();
    TeBufUpdate();
}

void EditGameController::onUpdate() {
    if (tutorial) tutorial->guide.placePointer();
}

void EditGameController::AnswerShowUp() {
    startCheck({});
}

// Common start of the plain check and the one whose answer is sold; `found` is empty for the plain
// one.
void EditGameController::startCheck(MateCheck::Hearer found) {
    Debug::Log("!!!!!!!! 答えの検索範囲 " + std::to_string(MateCheck::nTetsume));
    // Puts a held piece down first, so that no selection stays open while the search runs.
    CancelChangeKoma();
    // Edits may have left the turn with the box's side, but the question is whether the attacker
    // can mate.
    gameProgram.gameSengo = Composing::attacker;
    startRoutine(mateCheck.AnswerShowUpIE(gameProgram.kyokumen, std::move(found)));
}

bool EditGameController::AnswerdJudge() {
    const bool answered = SaveData::AnswerStageLoad(ProblemHandover::StageNumber) == 1;
    // Reading the state also updates the debug button, which is why `setUp` calls this without
    // using the result.
    debugAnswer.selected = answered;
    return answered;
}

void EditGameController::AnswerShowButton() {
    // An answer that was already paid for, or a stage already recorded as answered, leads to the
    // check without the exchange.
    if (answerUseFlg || AnswerdJudge()) return AnswerShowUp();
    // Only an answer is sold. The search comes first, and one that cannot tell says so for nothing.
    startCheck([this](MateCheck::Finding finding) {
        if (finding.verdict == ShortestMateSearch::TooHard) return mateCheck.tell(finding);
        // Stored before the exchange opens, since its `store` callback looks here for something to
        // deliver.
        unsoldFinding = std::move(finding);
        answerExchange->Open();
    });
}

std::string EditGameController::CreateNowBoardData() const {
    // `loadBoard` adds the spare king again, so text written here comes back as the same
    // composition.
    return BoardData::write(Composing::withoutSpareKing(gameProgram.kyokumen));
}

void EditGameController::RecreateBoardData(std::string data) {
    // Taken by value, because the caller's string may be `boardData` itself or belong to another
    // object.
    boardData = std::move(data);
    loadBoard();
}

void EditGameController::EditDataSendButton() {
    // Sends the board kept by the last check, not the one on screen, so the answer count belongs
    // to the same position.
    sender.EditDataSend(mateCheck.editBoardString, mateCheck.answerCount, userPostDialog);
}

void EditGameController::BreakDataSendButton() {
    // Sends the position as it stands now, in contrast to `EditDataSendButton`.
    sender.BreakDataSend(CreateNowBoardData(), mateCheck.answerCount, userPostDialog);
}

void EditGameController::leaveFor(const std::string& scene) {
    EditEnd();
    // Nothing has opened an editor that the game was started in.
    SceneChanger::SceneChangeStart(scene.empty() ? toString(SceneName::EditHub) : scene);
}

void EditGameController::EditHub() {
    // Tested before the exchange below: a second tap during the change would find the flag cleared
    // and choose the other scene.
    if (SceneChanger::changing()) return;
    // Clears the tutorial request while reading it, so the next opening is an ordinary one.
    leaveFor(std::exchange(Tutorial, false) ? tutorialOpenedSceneName : openedSceneName);
}

void EditGameController::EditTestScene() {
    // `refuse` is not asked while a scene change is running. A refused position keeps the player
    // in the editor.
    if (SceneChanger::changing() || mateCheck.refuse(gameProgram.kyokumen)) return;
    TestPlayHandover::boardData = boardData = CreateNowBoardData();
    // Keeps the edits in the selected problem, from which `openProblem` takes its board the next
    // time.
    if (selectUserProblem) selectUserProblem->board_data = boardData;
    TestPlayHandover::EditTestMode = true;
    leaveFor(toString(SceneName::EditTestMode));
}

void EditGameController::TutorialOpen() {
    EditEnd();
    openTutorial(SceneName::Edit);
}

void EditGameController::TutorialClose() {
    // Closing the offer counts as having seen it, so `openProblem` does not show it again.
    SaveData::EditHelpTutorial = 1;
    editHelpTutorialDialog.hide();
}

void EditGameController::DebugProblemDelete() {
    // Without a selected problem there is nothing to change on the server, and the editor is just
    // left.
    if (selectUserProblem) QB::UserProblemManager::UpDateUserProblemChangeActive(selectUserProblem->id);
    leaveFor(openedSceneName);
}
