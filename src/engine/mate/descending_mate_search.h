#pragma once

#include <optional>
#include <vector>

#include "engine/mate/proven_mate_search.h"

/// The shortest mate that the solver proves looking down from a bound: each proof's length less two bounds the next
/// search, until one proves nothing, and the last proof is read out move by move. Where the budget runs out this
/// need not find what `ShortestMateSearch` finds, and its verdict is `NoMate` wherever the first search proves none,
/// within the budget or not.
class DescendingMateSearch : public ProvenMateSearch {
public:
    using ProvenMateSearch::ProvenMateSearch;

    void start(const Kyokumen& position, int attacker, int depthMax) override;

private:
    void searched() override;

    std::vector<Te> shortest;  ///< So far.
};
