#pragma once

#include <string>
#include <vector>

#include "runtime/component.h"
#include "server/ranking/input_name_dialog.h"
#include "shell/handover.h"
#include "util/ui/dismiss_button.h"

/// One problem's share of a run against the clock. The run itself lives in `ProblemHandover`, from scene to scene.
class TimeAttack : private ProblemHandover {
public:
    /// `leave` leads to the title menu.
    TimeAttack(Component& screen, Action nextProblem, const Action& leave);

    /// Counts in the first problem of a run, and hides `duringCountIn` meanwhile.
    void start(std::vector<Widget*> duringCountIn);
    /// Takes one frame off the time left. Answers false when that has run out.
    bool tick();
    void problemEnded(bool solved);
    /// Shows the score, keeps it and reports it. `gameTime` was spent on the problem on screen.
    void RandomModeResult(float gameTime);

    /// As "正解 3".
    static std::string solvedText();
    static bool nearlyOver();
    static void restart();

private:
    Routine RandomFirstEffect(std::vector<Widget*> duringCountIn);
    static void raiseBests();
    void offerRankingName();

    Component& screen;
    Panel randomModeStartEffect{screen, "randomModeStartEffect", hidden};
    Label countText{randomModeStartEffect, "count"};

    Label randomModeRestTimeText{screen, "randomModeRestTimeText"};
    Label randomModeResultBonusuTimeText{screen, "randomModeResultBonusuTimeText", hidden};
    Panel randomButtons{screen, "randomButtons", hidden};
    Button next;
    Button giveUp{screen, "stageSelectConfirmDialogButton", [this] { stageSelectConfirmDialog.show(); }, hidden};
    Dialog stageSelectConfirmDialog{screen, "stageSelectConfirmDialog"};
    Button confirmGiveUp;
    DismissButton goOn{stageSelectConfirmDialog};

    Dialog randomModeResultDialog{screen, "randomModeResultDialog"};
    Label randomModeResultScoreText{randomModeResultDialog, "randomModeResultScoreText"};
    Label randomModeResultBestText{randomModeResultDialog, "randomModeResultBestText"};
    Button again{randomModeResultDialog, "Reset", restart};
    Button toTitle;
    InputNameDialog rankingNameInputDialog{screen, "rankingNameInputDialog"};
};
