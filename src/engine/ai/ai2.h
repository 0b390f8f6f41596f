#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/ai/ai1.h"
#include "engine/ai/node_memory.h"
#include "engine/ai/root_choice.h"
#include "engine/mate/pns_solver.h"
#include "runtime/frame_share.h"

/// The player behind the strengths from `Cpu1` up. It plays a mate when it sees one, keeps to the book while it can,
/// avoids moves that allow a short mate, and at every node searches only the moves that look best at first sight.
/// At the root it keeps to the repetition rule of its game.
class AI2 : public AI1 {
public:
    int maxChildNum = 10;       ///< The most moves searched at any node.
    int checkmateDepthMax = 3;  ///< The longest mate it looks for. It guards against those two plies shorter.
    /// A move's search stops at its next look at the budget once it has spent this many nodes, the mate searches' work
    /// included: a few seconds on a slow machine. It then plays the best of the root moves searched in full. Most moves
    /// of the widest rows stay within it. It never cuts the first mate check and the threat filter short.
    long nodeBudget = 1'000'000;
    /// How many nodes the search spends between two looks at its budget, which are the points where it can be cut.
    long nodesPerStep = 1000;
    /// A mate search of the player that has made this many nodes stops and counts as finding no mate, so that its
    /// memory stays within about 15 MB. The searches of games seldom make more than a few tens of thousands.
    int mateNodeBudget = 200'000;

    /// The work that a frame's step of the search does before it waits for the next frame, by the steady clock; no
    /// step passes `FrameShare::limit`. The pauses fall where the time runs out, so they decide nothing: the nodes
    /// searched alone decide the move.
    static constexpr std::chrono::milliseconds workPerFrame{14};

protected:
    struct ScoredMove {
        int score;
        int index;  ///< Its place in generation order.
    };

    void Configure(int aiLevel) override;
    /// Scores each root move and chooses once, in `chooseRootMove`.
    RoutineOf<Choice> AlphaBeta(int sengo, int depthMax, int alpha, int beta, Kyokumen& k) override;
    int AlphaBetaNonRoot(int sengo, int depth, int depthMax, int alpha, int beta, Kyokumen& k) override;

    /// Fills the buffer with the first `wanted` candidate moves, the most promising first. False when there is none.
    virtual bool CalculateNeighbors(int sengo, const Kyokumen& k, TeBuffer& teBuf, int& teNum, int wanted);
    /// The `wanted` legal moves that score best after one ply. Equal scores keep generation order.
    void CalculateOrderedNeighbors(int sengo, const Kyokumen& k, TeBuffer& teBuf, int& teNum, int wanted) const;

    static constexpr int CompareByEval(ScoredMove lhs, ScoredMove rhs) { return rhs.score - lhs.score; }

    /// Whether the candidates of every node are the ones that `CalculateOrderedNeighbors` gives.
    virtual bool ordersEveryNode() const { return true; }

private:
    /// Searches the root's candidates that the mate-threat filter keeps, into `root`.
    Routine searchRootMoves(int sengo, int depthMax, int alpha, int beta, Kyokumen& k, RootMoves& root);
    /// `AlphaBetaNonRoot`, looking at the budget and pausing for the next frame, when each is due, between the moves
    /// of its upper plies.
    RoutineOf<int> steppedNonRoot(int sengo, int depth, int depthMax, int alpha, int beta, Kyokumen& k);
    /// `AlphaBetaNonRoot` at a node two plies above the leaves, pausing between its moves when the frame's time is
    /// used up: its moves may lead to a hundred nodes whose own moves are all scored.
    RoutineOf<int> steppedAboveLeafParents(int sengo, int depth, int depthMax, int alpha, int beta, Kyokumen& k);
    /// `tryRootMove`, spread over frames as `steppedNonRoot` is: the value of `te` where it beats `best`, and
    /// otherwise `best`.
    RoutineOf<int> steppedRootMove(Te te, int best, int sengo, int depthMax, int alpha, int beta, Kyokumen& k);
    /// The first move of the shortest mate that `sengo`, to move, is proven to have within `checkmateDepthMax`
    /// plies, so that each move brings the mate nearer; none where there is none, or where the repetition rule would
    /// end the game at that move as a draw or a loss.
    RoutineOf<std::optional<Te>> mateToPlay(int sengo, Kyokumen& k);
    /// A move of `sengo`'s that wins at once by the repetition rule, the other side having given check with every move
    /// of the repetition.
    std::optional<Te> repetitionWin(int sengo, const Kyokumen& k) const;
    /// The length of the mate that `attacker`, to move, is proven to have within `plies`, as `ComputeCheckmate` gives
    /// it, with its first move in the solver's `firstTe`; 0 for none, or once the search has made `mateNodeBudget`
    /// nodes. The search pauses for the next frame where the frame's work is done.
    RoutineOf<int> steppedMateSearch(int attacker, int plies, Kyokumen& k);
    /// True, and a new count begun, once the nodes searched since the last look at the budget are `nodesPerStep`.
    bool budgetLookDue();
    /// The value of a node whose moves lead to leaves, as `AlphaBetaNonRoot` gives it where no noise is drawn: it
    /// scores every move once and looks at the candidates only until none left can raise the value.
    int leafParentValue(int sengo, int beta, Kyokumen& k, const std::optional<ScoreTerms>& terms) const;

    /// `AlphaBetaNonRoot` without the memory.
    int searchNode(int sengo, int depth, int depthMax, int alpha, int beta, Kyokumen& k);
    /// Searches the move `te` of a node at ply `depth` and raises `best` by its value; true where that refutes the
    /// node, whose killer it then becomes where the search keeps them. `scorer` hands the child its parent's sums.
    bool refutedBy(Te& te, const std::optional<MoveScorer>& scorer, int sengo, int depth, int depthMax, int alpha,
                   int beta, int& best, Kyokumen& k);

    /// Moves the move that last refuted a node at ply `depth`, when it is among `moves`, to the front. Only the
    /// bounds found on the way change, never the value.
    std::span<Te> killerFirst(std::span<Te> moves, int depth) const;

    /// The book's moves, or else the legal moves in order, less those that lose by the repetition rule unless all do.
    std::vector<Te> rootCandidates(int sengo, const Kyokumen& k);
    /// Adds the work of the solver's last search to the move's.
    void countMateSearch();
    /// Counts nodes searched, for the next look at the budget and for the move.
    void spend(long nodes);
    /// Whether the move has searched as many nodes as it may.
    bool budgetSpent() const;

    std::unique_ptr<PNSSolver> solver;
    /// Used only where no noise is drawn, as a noisy value holds for one visit alone.
    NodeMemory memory;
    /// [ply]: the move that last refuted a node there.
    std::array<Te, 64> killers{};
    FrameShare frameShare{workPerFrame};
    long nodesSinceLook = 0;
    long nodesThisMove = 0;
    /// Set once the move's budget ran out within a root move; the search then unwinds without a result.
    bool abandoned = false;
    /// The sums of the score of the node that the next call of `AlphaBetaNonRoot` visits, where its parent knew them.
    std::optional<ScoreTerms> termsOfNext;
    /// Whether this move's search draws no noise and orders every node by `CalculateOrderedNeighbors`.
    bool quiet = false;
};
