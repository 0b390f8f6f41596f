#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/modes.h"
#include "server/userproblems/user_problem_manager.h"
#include "shell/scene_name.h"

// What the editor and the screens of posted problems hand to each other. The screen that owns a name derives from
// its struct. Every `open` does nothing while a scene change is under way, so a second tap cannot swap the problem.

struct EditorHandover {
    static inline bool& EditMode = boardModes.edit;
    static inline bool& Tutorial = boardModes.editTutorial;

    /// The posted problem or draft being edited; nothing for a new problem.
    static inline std::optional<QB::UserProblemDto> selectUserProblem;
    /// A position to resume. Unless it is empty, it comes before that of `selectUserProblem`.
    static inline std::string& boardData = boardModes.editBoardData;
    static inline std::string& TutorialBoardData = boardModes.tutorialBoardData;

    /// Where the editor and its tutorial return to.
    static inline std::string openedSceneName;
    static inline std::string tutorialOpenedSceneName;

    /// Opens the editor afresh, on `problem` or on the empty board.
    static void open(std::optional<QB::UserProblemDto> problem, SceneName returnTo);
    static void openTutorial(SceneName returnTo);
};

struct TestPlayHandover {
    static inline bool& EditTestMode = boardModes.editTest;
    static inline std::string& boardData = boardModes.editTestBoardData;
};

struct SolvingHandover {
    static inline bool& UPMode = boardModes.userProblem;
    static inline QB::UserProblemDto selectUserProblem;
    static inline std::string openedSceneName;

    /// Also gives the engine the problem's position.
    static void open(const QB::UserProblemDto& problem, SceneName returnTo);
};

struct OtherPageHandover {
    /// A problem of the poster to show.
    static inline QB::UserProblemDto selectUserProblem;

    static void open(const QB::UserProblemDto& problem);
};

struct HubHandover {
    /// The newest problems as the hub last fetched them; the tag chooser offers their tags.
    static inline std::vector<QB::UserProblemDto> problemList;
};
