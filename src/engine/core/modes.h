#pragma once

#include <optional>
#include <string>

/// What the engine needs to know about the screen that is open. The screens write it, under their own names.
struct BoardModes {
    bool tumeshogi = false;     ///< A mate problem is being solved or composed.
    bool userProblem = false;   ///< A posted problem is open for solving.
    bool edit = false;          ///< The problem editor is open.
    bool editTutorial = false;  ///< The editor's tutorial is running.
    bool editTest = false;      ///< The editor's test play is running.

    // The board data strings that `Kyokumen::InitLayout` reads.

    /// With `userProblem`: the position of the problem chosen for solving.
    std::string userProblemBoardData;
    /// With `edit` and `editTutorial`.
    std::string tutorialBoardData;
    /// With `edit`: the editor's working position; empty while it holds none.
    std::string editBoardData;
    /// With `edit`, failing the two above: the position of the problem opened for editing; absent for a new one.
    std::optional<std::string> editedProblemBoardData;
    /// With `editTest`.
    std::string editTestBoardData;
};
inline BoardModes boardModes;
