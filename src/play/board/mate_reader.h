#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/mate/spread_mate_search.h"

/// A way to mate, attack and defence in turn. Both lists are empty when there is none.
struct MateLine {
    std::vector<Te> moves;
    /// The moves in Japanese notation, "▲" before those of side 0 and "△" before those of side 1.
    std::vector<std::string> texts;
};

/// What a search for a mate found out. `line` holds a mate only with `Mate`.
struct MateVerdict {
    using Kind = SpreadMateSearch::Verdict;
    using enum SpreadMateSearch::Verdict;

    Kind kind = NoMate;
    MateLine line;
};

/// Reads a mate out move by move, in one go. A screen that a person watches spreads the same searches over frames
/// with `CoveredSearch`.
class MateReader {
public:
    /// `nodeBudget` limits each search, as `PNSSolver` takes it.
    explicit MateReader(std::optional<int> nodeBudget = std::nullopt) : budget(nodeBudget) {}

    void setNodeBudget(std::optional<int> nodeBudget) { budget = nodeBudget; }
    std::optional<int> nodeBudget() const { return budget; }

    /// The first mate that the solver proves within `depthMax` plies, which need not be the shortest, as
    /// `FirstMateSearch` finds it.
    MateLine GetCheckmate(const Kyokumen& position, int attacker, int depthMax) const;
    /// The shortest mate that it can prove, looking down from `depthMax`, as `DescendingMateSearch` finds it.
    MateLine shortestMate(const Kyokumen& position, int attacker, int depthMax) const;
    /// The shortest mate within `depthMax` plies, found as `ShortestMateSearch` finds it.
    MateVerdict provenShortestMate(const Kyokumen& position, int attacker, int depthMax) const;

    /// What `search`, which has ended, found from `position` with `attacker` to move, with the moves written out.
    static MateVerdict verdictOf(const SpreadMateSearch& search, const Kyokumen& position, int attacker);

private:
    std::optional<int> budget;
};
