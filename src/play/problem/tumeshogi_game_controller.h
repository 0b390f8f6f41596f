#pragma once

#include <memory>
#include <optional>

#include "engine/mate/first_mate_search.h"
#include "play/problem/problem_controller.h"
#include "play/problem/stage_result.h"
#include "play/problem/time_attack.h"
#include "play/problem/tutorial_guide.h"
#include "shell/handover.h"

/// The screen of the built-in problems. What `ProblemHandover` holds makes it a stage, a problem of a run against the
/// clock, or the tutorial.
class TumeshogiGameController : public ProblemController, public ProblemHandover {
public:
    TumeshogiGameController();

    void Move(Te te) override;
    /// Also shows on the answer button that the stage's answer is unlocked.
    void AnswerShowStart() override;
    /// Whether the stage's answer is unlocked, which the icon on its button is made to show.
    bool AnswerdJudge();

    /// The number of the move being played, from 1 in the problem's position.
    int nowTumeTurn() const { return gameTurn() - problem.startTurn + 1; }

    // The ways out. Each is ignored while the screen is already being left.

    void Reset();
    void NextStage();
    /// To a run's next problem. A stage has no button for it, as it would be `Reset` without the interstitial.
    void RandomNext();
    /// To the stage list; from a run, to the title menu.
    void StageSelect();

    // Stepping through the source game, without a redraw.

    bool NextTurn() { return stepForward(sourceGame); }
    bool BackTurn() { return stepBack(); }
    void SkipToTurn(int targetTurn) { skipTo(sourceGame, targetTurn); }

protected:
    void onWake() override;
    void onUpdate() override;
    void setUp() override;
    void PlayerTypeInitialize() override;
    void TeBufUpdate() override;
    void NextTurnStart() override;
    void TutotialJudge(int plus, bool reverse) override;
    bool settingsAvailable() const override { return !gameEnd && !tutorial; }

    int turnLimit() const override { return problem.startTurn + problem.te_num; }
    void problemEnded(int result) override;
    void TurnTextUpdate() override;
    void reachProblemPosition() override { SkipToTurn(problem.startTurn); }
    void clockTicked() override;
    bool attackerToMove() const override { return personToMove(); }
    bool answerUnlocked() override { return AnswerdJudge() || answerUseFlg; }
    /// Unlocks the stage's answer for good.
    void storeBoughtAnswer() override;
    /// A built-in problem has no mate shorter than its length.
    std::unique_ptr<SpreadMateSearch> answerSearch() const override {
        return std::make_unique<FirstMateSearch>(mateReader.nodeBudget());
    }

private:
    void writeHeadings();
    void writeClock();
    void endRun();
    void ButtonInterstitial(Action act);
    void debugStep(bool forward);
    void debugStage(int step) const;

    // Copies, because the next problem is handed over while this screen is still fading out.
    const TumeshogiData problem = tumeshogiData;
    const std::vector<Te> sourceGame = kifuData.kifu;
    const int stage = StageNumber;

    // Exactly one of these three is there.
    std::optional<StageResult> stageResult;
    std::optional<TimeAttack> run;
    std::optional<TutorialGuide> tutorial;

    Property<bool> timeAttack{*this, "timeAttack", RandomModeFlg && !Tutorial};
    Property<bool> hurry{*this, "hurry"};
    Label stageNumberText{*this, "stageNumberText"};
    Label teNumText{*this, "teNumText"};
    Label tsumeTurnText{*this, "tsumeTurnText"};
    Label timeText{*this, "timeText"};
    Panel answeredIcon{answerButton, "answeredIcon", hidden};
    Panel noAnsweredIcon{answerButton, "noAnsweredIcon", hidden};

    Panel playButtons{*this, "playButtons"};
    Button back{*this, "BackToList", [this] { StageSelect(); }};
    Button retry{*this, "Reset", [this] { Reset(); }};
    Button stageList{*this, "StageSelect", [this] { StageSelect(); }, hidden};

    Button debugNextTurn{debugParent, "DebugNextTurn", [this] { debugStep(true); }};
    Button debugBackTurn{debugParent, "DebugBackTurn", [this] { debugStep(false); }};
    Button debugNextStage{debugParent, "DebugNextStageButton", [this] { debugStage(+1); }};
    Button debugBackStage{debugParent, "DebugBackStageButton", [this] { debugStage(-1); }};
};
