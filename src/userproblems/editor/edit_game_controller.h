#pragma once

#include <optional>
#include <string>

#include "ads/rewards/currency/diamond_exchange_manager.h"
#include "server/ranking/input_name_dialog.h"
#include "userproblems/debug_stage_buttons.h"
#include "userproblems/editor/composing/default_position_menu.h"
#include "userproblems/editor/composing/piece_tools.h"
#include "userproblems/editor/game_move_controller_up.h"
#include "userproblems/editor/mate_check.h"
#include "userproblems/editor/posting/post_form.h"
#include "userproblems/editor/posting/problem_sender.h"
#include "userproblems/editor/tutorial/editor_tutorial.h"
#include "userproblems/handover.h"

/// The problem editor, which also runs its own tutorial while `Tutorial` is set. Side 0 attacks; the hand of side 1
/// is the piece box.
class EditGameController : public GameMoveControllerUP, public EditorHandover {
public:
    EditGameController();

    // Composing (composing/editing.cpp)

    void SelectNode(PanelNode& p) override;
    void InsertKoma(PanelNode& insertK) override;
    void Move(Te te) override;
    using GameMoveControllerUP::BoardRewrite;
    void BoardRewrite() override;
    /// Sends the picked-up piece to the hand of `sengo`.
    void HaveKomaButton(int sengo);
    /// Turns the picked-up board piece into `koma`.
    void EditChangeKomaInfo(KOMAINF koma);
    void CancelChangeKoma();
    /// Composing has no end.
    int GameEnd(int, bool, bool) override { return alreadyEnded; }

    // Checking and sending

    /// Runs the mate check.
    void AnswerShowUp();
    /// The same at the price of an answer, which is asked once the search has one.
    void AnswerShowButton();
    /// The position as it is test-played and kept as a draft.
    std::string CreateNowBoardData() const;
    /// Starts over from that position, which also becomes the one to resume.
    void RecreateBoardData(std::string data);
    void EditDataSendButton();
    void BreakDataSendButton();

    // The ways out

    static void Reset() { leaveFor(toString(SceneName::Edit)); }
    static void ResetHelp() { leaveFor(toString(SceneName::EditHelp)); }
    static void EditHub();
    /// Test play, on a position that the check does not refuse.
    void EditTestScene();
    static void TutorialOpen();
    void TutorialClose();

protected:
    void onWake() override;
    void onUpdate() override;
    void onDestroy() override { EditEnd(); }
    void setUp() override;
    void PlayerTypeInitialize() override;
    void TeBufUpdate() override;
    /// Pieces go anywhere, so only the tutorial marks destinations.
    void SelectEffect(const BoardView::Reach& jug) override;
    /// No computer ever moves here.
    void NextTurnStart() override;
    void AI_Start() override {}
    void TutotialJudge(int plus, bool reverse) override;

private:
    static void EditEnd() { EditMode = false; }
    static void leaveFor(const std::string& scene);

    void addTutorial();
    void openProblem();
    /// Whether the answer of the built-in problem last opened has been bought; marks the paid check accordingly.
    bool AnswerdJudge();
    void loadBoard();
    void judgePlacement(Pos square);
    void refreshTools() { tools.offerFor(selectNode, !tutorial); }

    void startCheck(MateCheck::Hearer found);

    void showSourcePosition();
    Routine CreateBoardDataDefaultIE();
    void debugStep(bool forward);
    static void DebugProblemDelete();

    PieceTools tools{*this};
    DefaultPositionMenu defaults{*this};
    MateCheck mateCheck{*this, coveredSearch, debugParent};
    PostForm userPostDialog{*this, [this] { EditDataSendButton(); }};
    ProblemSender sender{*this, EditHub};
    std::optional<EditorTutorial> tutorial;
    Weak<DiamondExchangeManager> answerExchange;
    bool answerUseFlg = false;
    /// What a search found that is offered for sale.
    std::optional<MateCheck::Finding> unsoldFinding;

    Button leave{*this, "EditHub", EditHub};
    Button restart{*this, "Reset", [] { Tutorial ? ResetHelp() : Reset(); }};
    Panel editButtons{*this, "editButtons"};
    Button chooseDefault{editButtons, "defaultPositions", [this] { defaults.show(); }};
    Button testPlay{editButtons, "EditTestScene", [this] { EditTestScene(); }};
    Button saveDraft{editButtons, "BreakDataSendButton", [this] { BreakDataSendButton(); }};
    Button answerButton{editButtons, "answerButton", [this] { AnswerShowUp(); }};
    Button openForm{editButtons, "EditPostOpenButton", [this] { userPostDialog.EditPostOpenButton(); }};
    Button goOnToForm{mateCheck.chackCompreteDialog, "EditPostOpenButton"};

    EditorNotice hansokuDialog{*this, "hansokuDialog"};
    EditorNotice errorDialog{*this, "errorDialog", EditHub};
    InputNameDialog inputNameDialog{*this, "inputNameDialog"};
    Dialog editHelpTutorialDialog{*this, "editHelpTutorialDialog", "editor/TutorialOffer.qml"};
    Button acceptTutorial{editHelpTutorialDialog, "TutorialOpen", TutorialOpen};
    DismissButton declineTutorial{editHelpTutorialDialog, "TutorialClose", [this] { TutorialClose(); }};

    Button debugNextTurn{debugParent, "DebugNextTurn", [this] { debugStep(true); }};
    Button debugBackTurn{debugParent, "DebugBackTurn", [this] { debugStep(false); }};
    Button debugAnswer{debugParent, "AnswerShowButton", [this] { AnswerShowButton(); }};
    Button debugDelete{debugParent, "DebugProblemDelete", DebugProblemDelete};
    DebugStageButtons debugStages{debugParent};
};
