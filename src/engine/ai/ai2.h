#pragma once

#include <memory>
#include <vector>

#include "engine/ai/ai1.h"
#include "engine/mate/checkmate_explorer.h"

/// The player behind the strengths from `Cpu1` up. It plays a mate when it sees one, keeps to the book while it can,
/// avoids moves that allow a short mate, and at every node searches only the moves that look best at first sight.
class AI2 : public AI1 {
public:
    int maxChildNum = 10;       ///< The most moves searched at any node.
    int checkmateDepthMax = 3;  ///< The longest mate it looks for. It guards against those two plies shorter.

protected:
    struct ScoredMove {
        int score;
        int index;  ///< Its place in generation order.
    };

    void Configure(int aiLevel) override;
    RoutineOf<int> AlphaBeta(int sengo, int depthMax, int alpha, int beta, Kyokumen& k) override;
    int AlphaBetaNonRoot(int sengo, int depth, int depthMax, int alpha, int beta, Kyokumen& k) override;

    /// Fills the buffer with the first `wanted` candidate moves, the most promising first. False when there is none.
    virtual bool CalculateNeighbors(int sengo, const Kyokumen& k, TeBuffer& teBuf, int& teNum, int wanted);
    /// The `wanted` legal moves that score best after one ply. Equal scores keep generation order.
    void CalculateOrderedNeighbors(int sengo, const Kyokumen& k, TeBuffer& teBuf, int& teNum, int wanted) const;

    static constexpr int CompareByEval(ScoredMove lhs, ScoredMove rhs) { return rhs.score - lhs.score; }

private:
    std::vector<Te> rootCandidates(int sengo, const Kyokumen& k);
    /// The first `maxChildNum` of `candidates` after which the opponent has no short mate.
    std::vector<Te> safeCandidates(const std::vector<Te>& candidates, int sengo, Kyokumen& k);

    std::unique_ptr<CheckmateExplorer> solver;
};
