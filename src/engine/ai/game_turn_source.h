#pragma once

#include "engine/core/repetition.h"

/// What a computer player needs of the game it plays in. Every board screen implements it.
class GameTurnSource {
public:
    virtual ~GameTurnSource() = default;

    /// The number of moves played so far.
    virtual int GetFullGameTurn() const = 0;
    /// The game's positions, as the repetition rule counts them; none where nothing is counted. It must not change
    /// while the player thinks.
    virtual const Repetition::Log* repetitionLog() const { return nullptr; }
};
