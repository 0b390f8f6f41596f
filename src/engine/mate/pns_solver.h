#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "engine/core/kyokumen.h"
#include "engine/core/te.h"
#include "engine/mate/checkmate_explorer.h"
#include "runtime/frame_share.h"

/// The game's own mate searcher, a proof-number search. It returns the first mate it proves, which need not be the
/// shortest: lower the bound to find that.
///
/// A search may have a node budget, chosen by its holder; once that is spent it reports no mate, and `outcome` tells
/// that from a disproof. A holder that wants figures of its searches hands in a `SearchReport`.
class PNSSolver : public CheckmateExplorer {
public:
    using CheckmateExplorer::ComputeCheckmate;

    /// How the last search ended.
    enum class Outcome : char { Proven, Disproven, Undecided };

    /// The budget of the searches that a player waits for on a position that a player made, where no bound is known
    /// to be short: they give up after this many expansions and hold the frame for a moment at most.
    static constexpr int composedBudget = 5001;

    /// What the searches add up to, for the composer's eyes: each search adds its figures when it ends.
    struct SearchReport {
        /// The editor's figures have always counted two nodes for each expansion, and keep that unit.
        static constexpr int nodesPerExpansion = 2;

        int nodeCount = 0;
        std::chrono::nanoseconds time{};
        bool disproved = false;  ///< The last search showed, within its budget, that there is no mate.
    };

    /// `nodeBudget` is the number of nodes a search may expand before it gives up; none for no limit.
    explicit PNSSolver(std::optional<int> nodeBudget = std::nullopt) : nodeBudget(nodeBudget) {}

    /// From the next search that ends on, adds to `sink`, which must outlive the solver; none to stop.
    void reportTo(SearchReport* sink) { report = sink; }

    void setNodeBudget(std::optional<int> budget) { nodeBudget = budget; }
    std::optional<int> getNodeBudget() const { return nodeBudget; }

    /// `Undecided` also before the first search.
    Outcome outcome() const { return lastOutcome; }

    /// The length of the line proven for the attacker `sengo`, or 0. The last three arguments are not used.
    int ComputeCheckmate(int sengo, Kyokumen& k, int depthMax, int& countVal, int depth, bool onRoot) override;

    /// Whether `sengo`, to move, is proven to mate within `depthMax` plies.
    bool PNS(Kyokumen& k, int sengo, int depthMax);

    /// The same search spread over calls, so that a caller can share it out over frames. `start` sets it up on `k`,
    /// which must stay as it is until the search ends; each `resume` expands at most `expansions` more nodes and says
    /// whether the search has ended. Between calls the position is as it was given. The result is the one `PNS` gives.
    void start(Kyokumen& k, int sengo, int depthMax);
    bool resume(int expansions);
    /// Resumes until the search ends or `share` is spent, and says whether it ended. It asks the share every few
    /// expansions, which are the pieces of work it minds.
    bool resume(FrameShare& share);
    /// Whether a search was started and has not yet ended.
    bool searching() const { return currentKyokumen != nullptr; }

    /// The line of the last search, against the defence whose proof is deepest; empty when it proved nothing.
    std::vector<Te> GetCheckmateProcedure() const;

    /// How many nodes the last search made: a measure of its work.
    int nodeCount() const { return static_cast<int>(nodes.size()); }

    /// Makes room for trees of up to `count` nodes beforehand, so that a growing tree is never moved in one piece.
    void reserve(int count) { nodes.reserve(static_cast<std::size_t>(count)); }
    /// Gives back the memory of the last search's tree, which lasts until the next search otherwise. Its line and its
    /// nodes can be read no more, and a search under way ends undecided.
    void release();

    /// Writes the tree of the last search to the debug log.
    void PrintNodes() const;

private:
    static constexpr int inf = 100'000'000;
    static constexpr int none = -1;
    static constexpr int rootIndex = 0;

    enum class NodeType : char { AND, OR };  ///< The defender or the attacker is to move.
    enum class NodeState : char { Proven, Disproven, Unknown };

    /// An unexpanded node only counts its moves; they become nodes, side by side in the list, when it is expanded.
    struct Node {
        Te te;
        int parent = none;
        int depth = 0;
        NodeType type = NodeType::OR;
        NodeState value = NodeState::Unknown;
        bool expanded = false;
        int proof = 1;
        int disproof = 1;
        int firstChild = 0;
        int childCount = 0;
        int provenDepth = none;
        int provenChild = none;
    };

    void Init();
    void Evaluate(int v, bool virtualExpand);
    void SetProofAndDisproofNumbers(int v);
    int SelectMostProvingNode(int v);
    void ExpandNode(int v);
    int UpdateAncestors(int v, int root);
    void Move(int v);
    void Back(int v);

    int generate(NodeType type, TeBuffer& moves) const;
    void finish();

    std::vector<Node> nodes;
    Kyokumen* currentKyokumen = nullptr;
    int currentSengo = 0;
    int depthMax = 5;
    std::optional<int> nodeBudget;
    SearchReport* report = nullptr;
    Outcome lastOutcome = Outcome::Undecided;
    int expansions = 0;  ///< Of the search under way.
    std::chrono::steady_clock::duration elapsed{};
};
