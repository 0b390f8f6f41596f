#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/kyokumen.h"
#include "engine/core/zobrist_keys.h"

/// What one move's search has learnt of the nodes it met. A row searches the same tree below a position wherever the
/// position comes, given the plies left, so a bound found once holds for every later visit, and the value of the
/// search, and so the move chosen, are those it would be without the memory.
class NodeMemory {
public:
    using Key = std::uint64_t;

    /// Forgets everything: the next search, of `plies` plies, starts afresh. Deeper searches get more room.
    void forget(int plies);
    /// Makes the room that searches of `plies` plies get, ahead of the first, and forgets nothing.
    void prepare(int plies);

    /// The key of `k` with `sengo` to move and `pliesLeft` to search.
    Key keyOf(const Kyokumen& k, int sengo, int pliesLeft) const;

    /// A value that decides the node for the window (`alpha`, `beta`) as a search would: exact, or a bound at or beyond
    /// the window's edge. Nothing when the memory cannot tell.
    std::optional<int> recall(Key key, int alpha, int beta) const;
    /// Keeps what a fail-soft search with that window found.
    void keep(Key key, int alpha, int beta, int value);

private:
    struct Entry {
        Key key = 0;
        int lower = 0;
        int upper = 0;
    };

    ZobristKeys keys;
    std::vector<Entry> entries;
    /// Part of every key, so that one move's search never meets what an earlier one kept.
    Key generation = 0;
};
