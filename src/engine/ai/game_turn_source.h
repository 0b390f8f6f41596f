#pragma once

/// What a computer player needs of the game it plays in. Every board screen implements it.
class GameTurnSource {
public:
    virtual ~GameTurnSource() = default;

    /// The number of moves played so far.
    virtual int GetFullGameTurn() const = 0;
};
