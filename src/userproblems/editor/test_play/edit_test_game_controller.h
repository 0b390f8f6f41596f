#pragma once

#include <memory>

#include "engine/mate/shortest_mate_search.h"
#include "play/problem/problem_controller.h"
#include "userproblems/debug_stage_buttons.h"
#include "userproblems/handover.h"

/// Lets the composer play the editor's position as a problem, defending it too or leaving that to the computer.
/// It goes on until the defender is mated or the attacker has no check, and keeps no record.
class EditTestGameController : public ProblemController, public TestPlayHandover {
public:
    /// The answer is looked for within this many plies from the start.
    static constexpr int nTetsume = 99;

    EditTestGameController();

    /// Hands the defence from the composer to the computer, or back.
    void PlayerTypeChange();
    void AnswerShowUp() { AnswerShowStart(); }

    static void BackScene();
    static void Reset();
    static void End() { EditTestMode = false; }

    /// A composed position has no source game, no next stage and no poster, so these have nothing to act on.
    static void DebugNextTurn() {}
    static void RandomNext() {}
    static void StageSelect() {}
    static void NextStage() {}
    static void GoodButton() {}
    static void CommentButton() {}
    static void CommentTextChange(int /*count*/) {}
    static void OtherPageScene() {}

    /// For developers: takes moves back until `targetTurn` are left, with no redraw.
    void SkipToTurn(int targetTurn) { skipTo({}, targetTurn); }

protected:
    void onDestroy() override { End(); }
    void setUp() override;
    void PlayerTypeInitialize() override { chooseDefender(PlayerType::Player); }
    int turnLimit() const override { return nTetsume; }
    void problemEnded(int result) override;
    void TurnTextUpdate() override;
    void clockTicked() override;
    /// Tells a search that ran out of budget from one that found no mate, as the editor's check does.
    std::unique_ptr<SpreadMateSearch> answerSearch() const override {
        return std::make_unique<ShortestMateSearch>(mateReader.nodeBudget());
    }

private:
    void chooseDefender(PlayerType defender);
    void writeLabels();

    Label tsumeTurnText{*this, "tsumeTurnText"};
    Panel timeParent{*this, "timeParent"};
    Label timeText{timeParent, "timeText"};
    Button leave{*this, "BackScene", BackScene};
    Panel playButtons{*this, "playButtons"};
    Button restart{playButtons, "Reset", Reset};
    Button changeCPUButoon{playButtons, "changeCPUButoon", [this] { PlayerTypeChange(); }};

    Property<bool> mated{endDialog, "mated"};
    Label testResultText{endDialog, "testResultText"};
    Label testResultTurnText{endDialog, "testResultTurnText"};
    Label resultTimeText{endDialog, "resultTimeText"};
    Button leaveResult{endDialog, "BackScene", BackScene};
    Button restartResult{endDialog, "Reset", Reset};

    // A composed position has neither a length nor a number, so only developers see these two headings.
    Label teNumText{debugParent, "teNumText"};
    Label stageNumberText{debugParent, "stageNumberText"};
    Button debugBackTurn{debugParent, "DebugBackTurn", [this] { DebugBackTurn(); }};
    Button debugResult{debugParent, "DebugShowResultButton", [this] { GameEnd(sideToMove(), false, false); }};
    DebugStageButtons debugStages{debugParent};
};
