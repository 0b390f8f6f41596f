#pragma once

#include <optional>
#include <vector>

#include "engine/mate/mate_read_out.h"
#include "engine/mate/pns_solver.h"
#include "engine/mate/spread_mate_search.h"

/// The shortest mate that the solver proves looking down from a bound: each proof's length less two bounds the next
/// search, until one proves nothing, and the last proof is read out move by move. Where the budget runs out this
/// need not find what `ShortestMateSearch` finds, and its verdict is `NoMate` wherever the first search proves none,
/// within the budget or not.
class DescendingMateSearch : public SpreadMateSearch {
public:
    /// `nodeBudget` limits each search, as `PNSSolver` takes it.
    explicit DescendingMateSearch(std::optional<int> nodeBudget) : solver(nodeBudget) {}

    void start(const Kyokumen& position, int attacker, int depthMax) override;
    bool resume(const SearchSlice& slice) override;

private:
    enum class Phase : char { Descent, ReadOut, Done };

    /// Takes in the search that has just ended, and starts the next one.
    void searched();

    PNSSolver solver;
    MateReadOut readOut{solver};
    Kyokumen position;
    int attacker = 0;
    Phase phase = Phase::Done;
    std::vector<Te> proof;  ///< The shortest so far.
};
