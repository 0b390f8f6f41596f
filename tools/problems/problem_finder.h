#pragma once

#include <span>
#include <vector>

#include "engine/core/kyokumen.h"
#include "engine/core/te.h"
#include "tools/problems/problem_judge.h"

/// A sound problem found in or beside a game.
struct Candidate {
    int gameMoves = 0;          ///< Moves of the game that are kept.
    std::vector<Te> variation;  ///< Moves played after them in place of the game's own.
    Kyokumen position;
    Solution solution;

    int startTurn() const { return gameMoves + static_cast<int>(variation.size()); }
    int attacker() const { return startTurn() % 2; }
    /// What the attacker holds, pawns aside.
    int piecesInHand() const;
};

/// The sound problems for `attacker` among the endgame positions of a legal game, and among those that a natural
/// departure from it reaches: another evasion or a capture by the defender, or one more check and its evasion.
std::vector<Candidate> findCandidates(std::span<const Te> game, int attacker);
