#pragma once

#include <optional>
#include <vector>

#include "engine/mate/proven_mate_search.h"

/// The shortest mate that the solver can prove within a bound, read out move by move, and a verdict that tells a
/// search that ran out of budget from one that found no mate.
///
/// A disproof at the whole bound settles every shorter one, so that is searched first. Otherwise the bounds are tried
/// upward from 1, so that no search dives into long lines before the short ones are ruled out, up to the first that
/// is proved or runs out of budget. The whole bound's own search is not made twice.
class ShortestMateSearch : public ProvenMateSearch {
public:
    // Its verdicts: `Mate` where every shorter bound was disproved; `TooHard` where a bound ran out of budget
    // undecided; `NoMate` where the whole bound, or every one, was disproved.

    using ProvenMateSearch::ProvenMateSearch;

    /// Every search adds to `sink` from now on, as `PNSSolver::reportTo` says.
    void reportTo(PNSSolver::SearchReport* sink) { solver.reportTo(sink); }

    void start(const Kyokumen& position, int attacker, int depthMax) override;

private:
    void searched() override;
    /// Searches `bound`, or takes the whole bound's search where it is that one.
    void tryBound();
    void settleBound(PNSSolver::Outcome outcome, std::vector<Te> proof);

    int depthMax = 0;
    int bound = 0;
    bool upward = false;  ///< The whole bound has been searched, and the bounds are tried from the shortest.
    PNSSolver::Outcome wholeOutcome = PNSSolver::Outcome::Undecided;
    std::vector<Te> wholeProof;
};
