#pragma once

#include "play/board/view/board_view.h"
#include "prompts/help/tutorial_text_dialog.h"

/// Leads through a tutorial: pages of text before each turn, and on the player's turns a dimmed board on
/// which only the right move stands out, under a pointer.
class TutorialGuide {
public:
    TutorialGuide(BoardView& board, GuidanceDialog& dialog);

    /// Shows the next group of pages, and runs `then` when they have been read.
    void explain(Action then);
    /// Lets only the piece of `te` be picked up, until `release`. A move to (0, 0) has no square to point at.
    void expect(const Te& te, int side);
    void dimBoard() { board.tutorialFilter = tutorialMarkNode != nullptr; }
    void release();

    /// The player has picked a piece up, put it down or moved it.
    void TutotialJudge(int plus, bool reverse);
    /// Puts the pointer where the dialog's marker count says.
    void placePointer();

private:
    BoardView& board;
    GuidanceDialog& tutorialTextDialog;
    PanelNode* tutorialMarkNode = nullptr;
    PanelNode* destination = nullptr;
};
