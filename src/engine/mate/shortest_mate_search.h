#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "engine/mate/mate_read_out.h"
#include "engine/mate/pns_solver.h"
#include "engine/mate/search_slice.h"

/// The shortest mate that the solver can prove within a bound, read out move by move, from a run of searches that
/// can be spread over frames.
///
/// A disproof at the whole bound settles every shorter one, so that is searched first. Otherwise the bounds are tried
/// upward from 1, so that no search dives into long lines before the short ones are ruled out, up to the first that
/// is proved or runs out of budget. The whole bound's own search is not made twice.
class ShortestMateSearch {
public:
    enum Verdict : char {
        Mate,     ///< Every shorter bound was disproved.
        TooHard,  ///< A bound ran out of budget undecided.
        NoMate,   ///< Disproved at the whole bound, or at every one.
    };

    /// A frame's share of the work: enough to be done soon, and little enough to leave the frame its time.
    static constexpr std::chrono::milliseconds frameShare{8};

    /// `nodeBudget` limits each search, as `PNSSolver` takes it.
    explicit ShortestMateSearch(std::optional<int> nodeBudget) : solver(nodeBudget) {}
    ShortestMateSearch(const ShortestMateSearch&) = delete;
    ShortestMateSearch& operator=(const ShortestMateSearch&) = delete;

    /// Every search adds to `sink` from now on, as `PNSSolver::reportTo` says.
    void reportTo(PNSSolver::SearchReport* sink) { solver.reportTo(sink); }

    /// Starts on a copy of `position`, with `attacker` to move.
    void start(const Kyokumen& position, int attacker, int depthMax);
    /// Searches on within `slice`, and answers whether the verdict is in.
    bool resume(const SearchSlice& slice);
    /// A frame's share.
    bool step() { return resume(SearchSlice::lasting(frameShare)); }

    /// Meaningful once `resume` has answered true.
    Verdict verdict() const { return verdict_; }
    /// The mate, attack and defence in turn, each move with what it takes; empty unless the verdict is `Mate`.
    const std::vector<Te>& line() const { return line_; }

private:
    enum class Phase : char { WholeBound, Upward, ReadOut, Done };

    /// Takes in the search that has just ended, and starts the next step.
    void searched();
    /// Searches `bound`, or takes the whole bound's search where it is that one.
    void tryBound();
    void settleBound(PNSSolver::Outcome outcome, std::vector<Te> proof);
    void conclude(Verdict verdict);

    PNSSolver solver;
    MateReadOut readOut{solver};
    Kyokumen position;
    int attacker = 0;
    int depthMax = 0;
    int bound = 0;
    Phase phase = Phase::Done;
    PNSSolver::Outcome wholeOutcome = PNSSolver::Outcome::Undecided;
    std::vector<Te> wholeProof;
    std::vector<Te> proof;  ///< Of the bound that was proved.
    Verdict verdict_ = NoMate;
    std::vector<Te> line_;
};
