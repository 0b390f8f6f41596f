#pragma once

#include "runtime/ui/widgets.h"

/// How a game ended for the person. The values are saved and sent, so they are fixed.
enum GameResult : int { alreadyEnded = -1, personWon, personLost, drawn };

/// Lies over the board once a game has ended, and can be moved out of the way. `ui/board/ResultPanel.qml` draws it.
class ResultPanel : public Panel {
public:
    explicit ResultPanel(Bindable& owner) : Panel(owner, "endDialog", hidden) {}

    void present(GameResult result, std::string text);

    /// Sends the panel away, or brings it back.
    void ResultDialogMove() { resultDialogUp = !resultDialogUp; }
    /// One frame of that journey.
    void ResutlDialogMoveCheck();

    Label endText{*this, "endText"};
    Property<bool> resultDialogUp{*this, "resultDialogUp"};

private:
    /// Picks the heading, and the effect of a win.
    Property<GameResult> result_{*this, "result", alreadyEnded};
    /// From 0 over the board to 1 out of the way.
    Property<float> travel_{*this, "travel"};
    Button handle_{*this, "ResultDialogMove", [this] { ResultDialogMove(); }};
};
