#pragma once

#include <set>
#include <string>
#include <vector>

#include "catalogue/tumeshogi_data.h"
#include "engine/core/te.h"
#include "tools/problems/problem_finder.h"

struct MinedGame {
    std::vector<Te> moves;
    std::vector<Candidate> candidates;
};

/// Chooses problems among the candidates of many games, and remembers them so that none is chosen twice.
/// A game gives at most one problem of each length.
class ProblemPicker {
public:
    explicit ProblemPicker(const std::vector<MinedGame>& games) : games(games), taken(games.size()) {}

    /// Up to `count` problems from easier to harder. Each is the most appealing one left, allowing for how often its
    /// mating piece and its king's square have come up already.
    std::vector<TumeshogiData> pick(int length, int attacker, int count);

private:
    struct Choice {
        int game;
        const Candidate* candidate;
        int appeal;
        int matingPiece;
        int kingSquare;
    };

    std::vector<Choice> choicesOf(int length, int attacker) const;
    bool take(const Choice& choice);
    TumeshogiData rowOf(const Choice& choice) const;

    const std::vector<MinedGame>& games;
    /// For each game, what has been chosen from it.
    std::vector<std::vector<const Candidate*>> taken;
    std::set<std::string> patterns;
};
