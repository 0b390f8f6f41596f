/*
 * Fills the static state that the next scene reads, then starts the change to that scene. The
 * state has to be complete before the change starts. The test for a change under way has to come
 * before the first write, or a refused call would still alter what the arriving scene reads.
 */
#include "userproblems/handover.h"

#include "shell/handover.h"
#include "shell/scene_changer.h"

void EditorHandover::open(std::optional<QB::UserProblemDto> problem, SceneName returnTo) {
    if (SceneChanger::changing()) return;
    selectUserProblem = std::move(problem);
    // A position left over from earlier would take precedence over `problem`.
    boardData.clear();
    // `openTutorial` sets this flag, so it has to be taken back here.
    Tutorial = false;
    EditMode = ProblemHandover::TumeshogiMode = true;
    openedSceneName = toString(returnTo);
    SceneChanger::SceneChangeStart(SceneName::Edit);
}

void EditorHandover::openTutorial(SceneName returnTo) {
    if (SceneChanger::changing()) return;
    Tutorial = true;
    tutorialOpenedSceneName = toString(returnTo);
    SceneChanger::SceneChangeStart(SceneName::EditHelp);
}

void SolvingHandover::open(const QB::UserProblemDto& problem, SceneName returnTo) {
    if (SceneChanger::changing()) return;
    selectUserProblem = problem;
    boardModes.userProblemBoardData = problem.board_data;
    UPMode = ProblemHandover::TumeshogiMode = true;
    openedSceneName = toString(returnTo);
    SceneChanger::SceneChangeStart(SceneName::UserProblemGame);
}

void OtherPageHandover::open(const QB::UserProblemDto& problem) {
    if (SceneChanger::changing()) return;
    selectUserProblem = problem;
    SceneChanger::SceneChangeStart(SceneName::OtherPage);
}
