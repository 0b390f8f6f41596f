#pragma once

#include <optional>

#include "play/board/game_controller_base.h"
#include "play/problem/tutorial_guide.h"
#include "userproblems/editor/composing/piece_tools.h"

/// The course of the editor's tutorial. Each group of pages is followed by one thing for the player to do on the
/// dimmed board, or by a new board to look at.
class EditorTutorial {
public:
    /// Makes the first board the one that the editor loads.
    EditorTutorial(GameControllerBase& editor, PieceTools& tools, GuidanceDialog& dialog);

    /// Opens the first pages, once the board is set up.
    void begin();
    /// The player has done what the step asked for: opens the next pages.
    void NextTurnStart();

    /// The one move that the player may make now.
    std::optional<Te> expectedMove() const;
    bool awaitingPlayer() const { return editor.board.tutorialFilter; }

    /// `expectedMove` has changed.
    Event<> onTask;
    /// `EditorHandover::TutorialBoardData` has changed.
    Event<> onBoard;
    Event<> onFinished;

    TutorialGuide guide;

private:
    void advance();
    void enterStep();
    void TutorialNextButton();

    GameControllerBase& editor;
    PieceTools& tools;
    int ansCount = 0;  ///< The step.
    Button tutorialNextButton{editor, "tutorialNextButton", [this] { TutorialNextButton(); }, hidden};
};
