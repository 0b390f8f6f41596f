#pragma once

#include <optional>

#include "engine/mate/mate_read_out.h"
#include "engine/mate/pns_solver.h"
#include "engine/mate/spread_mate_search.h"

/// The first mate that the solver proves within a bound, read out as `MateReadOut` reads it, so not always the
/// shortest. Its verdict is `NoMate` wherever it proves none, within the budget or not.
class FirstMateSearch : public SpreadMateSearch {
public:
    /// `nodeBudget` limits each search, as `PNSSolver` takes it.
    explicit FirstMateSearch(std::optional<int> nodeBudget) : solver(nodeBudget) {}

    void start(const Kyokumen& position, int attacker, int depthMax) override {
        readOut.start(position, attacker, depthMax);
    }
    bool resume(FrameShare& share) override {
        if (!readOut.resume(share)) return false;
        conclude(readOut.moves().empty() ? NoMate : Mate, readOut.moves());
        return true;
    }

private:
    PNSSolver solver;
    MateReadOut readOut{solver};
};
