#pragma once

#include "runtime/component.h"

/// Books as lost a game that the app never came back to. The game screen keeps a pause record while it is away.
class ResumeSequence : public Component {
public:
    /// Moves the pause record into the game log. One that cannot be read stays where it is.
    static void GameRecord();
    static void GamePauseDelete();

protected:
    void onStart() override { GameRecord(); }
};
