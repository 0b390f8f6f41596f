#pragma once

#include "prompts/invitation/user_problem_jump_dialog.h"
#include "prompts/rating/rate_prompts.h"
#include "runtime/component.h"
#include "util/ui/dismiss_button.h"

/// What follows a stage of the built-in problems: progress and best time, the reports to the server, the buttons that
/// lead on, and the prompts that are due.
class StageResult {
public:
    StageResult(Component& screen, Action nextStage);

    /// `result` is a `GameResult`.
    void record(int stage, int result, float gameTime, bool answerUsed);

    void ConductButton();
    static void UserProblemJumpButton();

private:
    void keepBestTime(int stage, float gameTime);
    void ConductJudge();
    void UserProblemJudge();

    Component& screen;
    Label gameEnd_TimeText{screen, "gameEnd_TimeText", hidden};
    Label bestTimeText{screen, "bestTimeText", hidden};
    Label winRateText{screen, "winRateText", hidden};
    Panel solvedButtons{screen, "solvedButtons", hidden};
    Panel failedButtons{screen, "failedButtons", hidden};
    Button nextButton;
    Panel nextGuardButton{screen, "nextGuardButton", hidden};

    RatePrompts ratePrompts{screen};
    Dialog conductDialog{screen, "conductDialog", "dialogs/ConductDialog.qml"};
    Label conductText{conductDialog, "conductText"};
    Button acceptConduct{conductDialog, "ConductButton", [this] { ConductButton(); }};
    DismissButton declineConduct{conductDialog};
    UserProblemJumpDialog userProblemDialog{screen, "userProblemDialog", UserProblemJumpButton};
};

/// The number of stages in the table being played; 0 before one has been chosen.
int currentTableSize();
