#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/mate/pns_solver.h"
#include "engine/mate/shortest_mate_search.h"

/// A way to mate, attack and defence in turn. Both lists are empty when there is none.
struct MateLine {
    std::vector<Te> moves;
    /// The moves in Japanese notation, "▲" before those of side 0 and "△" before those of side 1.
    std::vector<std::string> texts;
};

/// What a search for the shortest mate found out. `line` holds a mate only with `Mate`.
struct MateVerdict {
    using Kind = ShortestMateSearch::Verdict;
    using enum ShortestMateSearch::Verdict;

    Kind kind = NoMate;
    MateLine line;
};

/// Reads a mate out move by move.
class MateReader {
public:
    /// `nodeBudget` limits each search, as `PNSSolver` takes it.
    explicit MateReader(std::optional<int> nodeBudget = std::nullopt) : checkmateExplorer(nodeBudget) {}

    void setNodeBudget(std::optional<int> budget) { checkmateExplorer.setNodeBudget(budget); }
    std::optional<int> nodeBudget() const { return checkmateExplorer.getNodeBudget(); }

    /// Whether the solver can prove any mate within `depthMax` plies.
    bool canMate(Kyokumen position, int attacker, int depthMax);
    /// The first mate that the solver proves within `depthMax` plies, which need not be the shortest.
    MateLine GetCheckmate(Kyokumen position, int attacker, int depthMax);
    /// The shortest mate that it can prove, looking down from `depthMax`.
    MateLine shortestMate(Kyokumen position, int attacker, int depthMax);
    /// The shortest mate within `depthMax` plies, found in one go as `ShortestMateSearch` finds it.
    MateVerdict provenShortestMate(const Kyokumen& position, int attacker, int depthMax);

private:
    PNSSolver checkmateExplorer;
};
