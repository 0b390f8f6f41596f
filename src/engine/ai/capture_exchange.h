#pragma once

#include <span>

#include "engine/core/kyokumen.h"
#include "engine/core/te.h"

/// Estimates the captures that follow a capture on the same square. It sees only the pieces that attack the square
/// right now, takes the cheapest first, promotes whenever it may, and pays no heed to pins or checks.
struct CaptureExchange {
    /// How many captures the searches follow.
    static constexpr int exchangeDepth = 4;

    struct Attacker {
        int value;
        Pos square;
    };

    /// What `firstTe`, just played in `k`, stands to lose within `depthMax` captures: 0 or less.
    static int qSearch(int depthMax, Kyokumen& k, const Te& firstTe);

    /// What `sengo` wins by playing out `moves` from `idx` on, where either side may stop: 0 or more.
    static int qdfs(int sengo, int idx, std::span<const Te> moves, Kyokumen& k);

    static constexpr int CompareByEval(const Attacker& lhs, const Attacker& rhs) { return lhs.value - rhs.value; }
};
