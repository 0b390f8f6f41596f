#pragma once

#include <vector>

#include "engine/core/kyokumen.h"
#include "engine/core/te.h"
#include "engine/mate/pns_solver.h"
#include "runtime/frame_share.h"

/// Reads out move by move the first mate that the solver proves within a bound: the attack of a proof and the reply
/// that holds out longest against it, then the same from the position they lead to, each pair from a search of its
/// own. The first proof's length bounds the rest, so the line need not be the shortest mate, and it may end early
/// where a later search runs out of budget. The searches can be spread over calls.
class MateReadOut {
public:
    /// Searches with `solver`, which must outlive the read-out.
    explicit MateReadOut(PNSSolver& solver) : solver(solver) {}
    MateReadOut(const MateReadOut&) = delete;
    MateReadOut& operator=(const MateReadOut&) = delete;

    /// Starts on a copy of `position`, with `attacker` to move.
    void start(const Kyokumen& position, int attacker, int depthMax);
    /// Reads on until the read-out has ended or `share` is spent, and answers whether it has ended.
    bool resume(FrameShare& share);

    /// The moves read out, attack and defence in turn, each with what it takes; complete once `resume` answers true.
    const std::vector<Te>& moves() const { return line; }
    /// The moves read out within the length of `proof`, a proof from the same position, or else the proof's own
    /// line with what each move takes: read move by move, the line may run out of budget or follow a weaker defence,
    /// and the proof's own does neither.
    std::vector<Te> movesOr(std::vector<Te> proof) const;

private:
    /// Plays the proof's first pair of moves and starts the search after them, unless the line is complete.
    void takeProof();
    void play(Te te, int side);

    PNSSolver& solver;
    Kyokumen from;
    Kyokumen position;
    int attacker = 0;
    int depthMax = 0;
    int depth = 0;
    bool ended = true;
    std::vector<Te> line;
};
