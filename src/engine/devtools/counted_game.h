#pragma once

#include "engine/ai/game_turn_source.h"
#include "engine/core/kyokumen.h"
#include "engine/core/repetition.h"
#include "engine/core/te.h"

/// A game played outside a board screen and counted as one counts it, so that its players see the repetition rule.
struct CountedGame : GameTurnSource {
    /// A game that starts, counted, at `start` with `sengo` to move.
    CountedGame(const Kyokumen& start, int sengo, int movesPlayed);

    Kyokumen position;
    int sengo = 0;  ///< The side to move.
    /// What `GetFullGameTurn` answers; each move adds one.
    int movesPlayed = 0;
    Repetition::Log occurrences;

    int GetFullGameTurn() const override { return movesPlayed; }
    const Repetition::Log* repetitionLog() const override { return &occurrences; }

    /// Plays `te` for the side to move, filling in what it takes, and says what the rule makes of it.
    Repetition::Verdict play(Te& te);
};
