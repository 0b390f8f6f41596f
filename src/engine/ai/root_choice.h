#pragma once

#include <vector>

#include "engine/ai/ai_base.h"
#include "engine/core/repetition.h"
#include "engine/core/te.h"

/// The value of a move that draws the game.
inline constexpr int drawValue = 0;

/// A root move, with what the repetition rule makes of it and, unless it draws, the value that its search gave:
/// that value where it beat the moves searched before it, and otherwise no more than the best of theirs.
struct RootMove {
    Te te;
    Repetition::Verdict verdict = Repetition::Verdict::goesOn;
    int value = 0;
};

/// What a search's root found, for its one choice.
struct RootMoves {
    std::vector<RootMove> scored;  ///< In the order searched.
    Te fallback;                   ///< Played where no move is worth more than -INFINITE; none where there is no move.
};

/// The move worth most, ties going to the one searched first. A move that draws by the repetition rule is worth a
/// draw, so a player behind takes it and one ahead keeps to a move worth more, wherever the search met it.
Choice chooseRootMove(const RootMoves& root);
