#pragma once

#include "play/problem/problem_controller.h"
#include "prompts/sharing/screenshot.h"
#include "prompts/sharing/share_button.h"
#include "userproblems/comments/comment_manager.h"
#include "userproblems/debug_stage_buttons.h"
#include "userproblems/editor/editor_notice.h"
#include "userproblems/handover.h"
#include "userproblems/solve/scrolling_comment.h"

/// One attempt at a posted problem. It is reported to the server, and leads on to the problem's good, its comments
/// and its poster.
class UserProblemGameController : public ProblemController, public SolvingHandover {
public:
    /// The length of the problem's mate.
    static inline int nTetsume = 13;

    UserProblemGameController();

    void AnswerShowUp() { AnswerShowStart(); }

    /// Once per problem on this device, kept only once the server has taken it.
    void GoodButton();
    /// Shows one comment more than the record has, for the one just sent.
    void CommentButton();
    void CommentTextChange(int count);

    // The ways out
    void BackScene();
    void OtherPageScene();
    void Reset();
    void End();

    /// A posted problem has no source game and no next stage, so these have nothing to act on.
    static void DebugNextTurn() {}
    static void RandomNext() {}
    static void StageSelect() {}
    static void NextStage() {}

    /// For developers: takes moves back until `targetTurn` are left, with no redraw.
    void SkipToTurn(int targetTurn) { skipTo({}, targetTurn); }

protected:
    /// Whatever the way out, the next board must not be laid out as this problem.
    void onDestroy() override { UPMode = false; }
    void setUp() override;
    void onUpdate() override;
    void PlayerTypeInitialize() override;
    int turnLimit() const override { return nTetsume; }
    void problemEnded(int result) override;
    void TurnTextUpdate() override;
    /// A record keeps the attacker's unused king in the defender's hand, where a solver has no use for it.
    void reachProblemPosition() override { gameProgram.kyokumen.Hand[1][OU] = 0; }
    void clockTicked() override { timeParent.MoveComment(); }

private:
    void writeLength();
    void showGood();
    /// Marks the good as given on this device, with the count that the server gave, even once the screen has gone.
    static void keepGood(int id, int count);
    void report(int resultNum) const;

    bool startFadeEnd = false;

    Label stageNumberText{*this, "stageNumberText"};
    Label tsumeTurnText{*this, "tsumeTurnText"};
    Label teNumText{*this, "teNumText"};
    ScrollingComment timeParent{*this};
    Button leave{*this, "BackScene", [this] { BackScene(); }};
    Button restart{*this, "Reset", [this] { Reset(); }};
    Button goodButton{*this, "GoodButton", [this] { GoodButton(); }};
    Panel goodButtonCover{*this, "goodButtonCover", hidden};
    Panel playButtons{*this, "playButtons"};

    Label resultPlayText{endDialog, "resultPlayText"};
    Label resultGoodText{endDialog, "resultGoodText"};
    Label resultCommentText{endDialog, "resultCommentText"};
    Button openComments{endDialog, "OpenComments", [this] { commentDialog.show(); }};
    ShareButton sharebutton{endDialog};
    Button posterPage{endDialog, "OtherPageScene", [this] { OtherPageScene(); }};
    Button backToList{endDialog, "BackToList", [this] { BackScene(); }};

    CommentManager commentDialog{*this};
    vGUIScreenshot screenshot{*this};
    EditorNotice errorDialog{*this, "errorDialog", [this] { BackScene(); }};
    EditorNotice goodFailedDialog{*this, "goodFailedDialog"};

    Button debugBackTurn{debugParent, "DebugBackTurn", [this] { DebugBackTurn(); }};
    Button debugResult{debugParent, "DebugShowResultButton", [this] { GameEnd(1, false, false); }};
    DebugStageButtons debugStages{debugParent};
};
