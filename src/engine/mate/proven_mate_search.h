#pragma once

#include <optional>
#include <vector>

#include "engine/mate/mate_read_out.h"
#include "engine/mate/pns_solver.h"
#include "engine/mate/spread_mate_search.h"

/// A mate search made of the solver's searches, one after another, whose chosen proof is then read out move by move.
/// A search of its own says which bound to search next, and when to read out or conclude, in `searched`.
class ProvenMateSearch : public SpreadMateSearch {
public:
    /// `nodeBudget` limits each search, as `PNSSolver` takes it.
    explicit ProvenMateSearch(std::optional<int> nodeBudget) : solver(nodeBudget) {}

    bool resume(FrameShare& share) final;

protected:
    /// Takes in the solver's search that has just ended, and starts the next one, the read-out or the verdict.
    virtual void searched() = 0;

    /// Sets out from a copy of `from`, with `attackingSide` to move.
    void setOut(const Kyokumen& from, int attackingSide);
    /// Starts the solver on the position within `plies`.
    void searchWithin(int plies);
    /// Reads `proven` out move by move; the verdict is then `Mate`.
    void readOut(std::vector<Te> proven);
    void finish(Verdict verdict, std::vector<Te> line = {});

    PNSSolver solver;

private:
    enum class Phase : char { Searching, ReadingOut, Done };

    MateReadOut reader{solver};
    Kyokumen position;
    int attacker = 0;
    Phase phase = Phase::Done;
    std::vector<Te> proof;  ///< The one read out.
};
