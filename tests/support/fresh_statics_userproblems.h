/*
 * Gives FreshStatics one layer for the static variables of the problem editor, the solving scene
 * and their handovers.
 */
#pragma once

#include "tests/support/fresh_statics_play.h"
#include "userproblems/editor/composing/default_position_menu.h"
#include "userproblems/editor/mate_check.h"
#include "userproblems/handover.h"
#include "userproblems/solve/user_problem_game_controller.h"

/* fresh_statics_play.h is included above, so what it defines comes before this object in each file
   that includes this header. */
inline const FreshStatics::Layer freshUserProblems{[] {
    FreshStatics::reset(EditorHandover::selectUserProblem, EditorHandover::openedSceneName,
                        EditorHandover::tutorialOpenedSceneName, SolvingHandover::selectUserProblem,
                        SolvingHandover::openedSceneName, OtherPageHandover::selectUserProblem,
                        HubHandover::problemList, DefaultPositionMenu::StageNumber, UserProblemGameController::nTetsume,
                        MateCheck::editSearchReport);
}};
