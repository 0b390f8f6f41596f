/*
 * Proof-number search for a mate. The tree lies in `nodes`, linked by index; each round walks to
 * the leaf that looks cheapest to settle, expands it and carries the new numbers upwards.
 * `currentKyokumen` and `currentSengo` follow the walk through paired `Move` and `Back` calls and
 * are at the root again whenever `resume` returns. `start` comes first, `resume` is called until
 * it answers true, and the proof can then be read until the tree is released or replaced.
 */
#include "engine/mate/pns_solver.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <sstream>
#include <string>

#include "runtime/log.h"

int PNSSolver::ComputeCheckmate(int sengo, Kyokumen& k, int depthMax, int&, int, bool) {
    if (!PNS(k, sengo, depthMax)) return 0;
    const std::vector<Te> line = GetCheckmateProcedure();
    // A proof has at least one move, because an attacking node without checks is disproven.
    firstTe = line[0];
    if (line.size() > 1) secondTe = line[1];
    return static_cast<int>(line.size());
}

bool PNSSolver::PNS(Kyokumen& k, int sengo, int depthMax) {
    start(k, sengo, depthMax);
    while (!resume(nodeBudget ? *nodeBudget : inf)) {
    }
    return lastOutcome == Outcome::Proven;
}

void PNSSolver::start(Kyokumen& k, int sengo, int depthMax) {
    const auto begun = std::chrono::steady_clock::now();
    Init();
    // The search keeps a pointer to the caller's board, which must stay alive and unchanged
    // between calls until `resume` answers true.
    currentKyokumen = &k;
    currentSengo = sengo;
    this->depthMax = oddBound(depthMax);
    expansions = 0;
    lastOutcome = Outcome::Undecided;
    Evaluate(rootIndex, true);
    SetProofAndDisproofNumbers(rootIndex);
    elapsed = std::chrono::steady_clock::now() - begun;
}

/// Each call walks down from the root. Where the walk up stopped early the numbers above it did not change, so the
/// walk down takes the same path as one from where it stopped, and the search is the one `PNS` makes in one go.
bool PNSSolver::resume(int allowed) {
    // A finished search has let go of its board, so further calls answer true without reporting
    // twice.
    if (!currentKyokumen) return true;
    const auto begun = std::chrono::steady_clock::now();
    for (int done = 0; done < allowed; ++done) {
        const Node& root = nodes[rootIndex];
        if (root.proof == 0 || root.disproof == 0 || (nodeBudget && expansions >= *nodeBudget)) break;
        const int leaf = SelectMostProvingNode(rootIndex);
        ExpandNode(leaf);
        // Takes back the moves that the walk up left standing, so that the next round starts from
        // the root position.
        for (int current = UpdateAncestors(leaf, rootIndex); current != rootIndex; current = nodes[current].parent) {
            Back(current);
        }
        ++expansions;
    }
    elapsed += std::chrono::steady_clock::now() - begun;
    const Node& root = nodes[rootIndex];
    if (root.proof != 0 && root.disproof != 0 && !(nodeBudget && expansions >= *nodeBudget)) return false;
    finish();
    return true;
}

bool PNSSolver::resume(FrameShare& share) {
    constexpr int expansionsBetweenLooks = 4;
    // The share is checked after each chunk, so a call makes some progress even on a spent share
    // and overruns it by at most one chunk.
    const int chunk = share.endless() ? std::numeric_limits<int>::max() : expansionsBetweenLooks;
    while (!resume(chunk)) {
        if (share.spent()) return false;
    }
    return true;
}

void PNSSolver::finish() {
    currentKyokumen = nullptr;
    if (Debug::isDebugBuild) {
        Debug::Log("ノード数 : " + std::to_string(expansions));
        Debug::Log("USEタイム : " + std::to_string(std::chrono::duration<double>(elapsed).count()));
    }
    const Node& root = nodes[rootIndex];
    lastOutcome = root.proof == 0 ? Outcome::Proven : root.disproof == 0 ? Outcome::Disproven : Outcome::Undecided;
    if (report) {
        // Nodes and time add up over the searches that share a report, while `disproved` tells of
        // the latest one.
        report->nodeCount += SearchReport::nodesPerExpansion * expansions;
        report->time += elapsed;
        report->disproved = lastOutcome == Outcome::Disproven;
    }
}

void PNSSolver::release() {
    currentKyokumen = nullptr;
    // Swapping with an empty vector gives the memory back, which `clear` would not do. The proof
    // is gone afterwards.
    std::vector<Node>().swap(nodes);
}

std::vector<Te> PNSSolver::GetCheckmateProcedure() const {
    std::vector<Te> line;
    if (nodes.empty()) return line;
    // The root's `provenChild` is set only by a child with proof number 0, so the line is empty
    // unless a mate was proven.
    for (int v = nodes[rootIndex].provenChild; v != none; v = nodes[v].provenChild) line.push_back(nodes[v].te);
    return line;
}

void PNSSolver::PrintNodes() const {
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        const Node& node = nodes[index];
        std::ostringstream line;
        line << index << ": " << node.te.PrintData() << ", parent: " << node.parent << ", depth: " << node.depth
             << ", (" << node.proof << ", " << node.disproof << ")";
        Debug::Log(line.str());
    }
}

void PNSSolver::Init() {
    nodes.assign(1, Node{});
}

int PNSSolver::generate(NodeType type, TeBuffer& moves) const {
    int count = 0;
    if (type == NodeType::OR) {
        currentKyokumen->MakeOute(currentSengo, count, moves);
    } else {
        currentKyokumen->MakeMoves(currentSengo, count, moves);
    }
    return count;
}

/// Judges the node's own position. `virtualExpand` is false at the bound, where its moves need not be counted.
void PNSSolver::Evaluate(int v, bool virtualExpand) {
    Node& node = nodes[v];
    if (virtualExpand && node.depth < depthMax) {
        TeBuffer moves;
        node.childCount = generate(node.type, moves);
    }
    if (node.childCount > 0) {
        node.value = NodeState::Unknown;
    } else if (node.type == NodeType::OR || (!virtualExpand && currentKyokumen->hasLegalMove(currentSengo))) {
        node.value = NodeState::Disproven;
    } else {
        node.value = NodeState::Proven;
        node.provenDepth = node.depth;
    }
}

void PNSSolver::SetProofAndDisproofNumbers(int v) {
    Node& node = nodes[v];
    if (!node.expanded) {
        // An open leaf with five moves starts at 5 and 5. A settled one has no counted moves, so
        // the number that is not `inf` becomes 0.
        node.proof = node.value == NodeState::Disproven ? inf : node.childCount;
        node.disproof = node.value == NodeState::Proven ? inf : node.childCount;
        return;
    }

    // The side to move needs one child to go its way, and is beaten only when all of them go against it.
    const bool attacks = node.type == NodeType::OR;
    // For children with proof and disproof numbers (3, 2) and (1, 4), an attacking node gets proof
    // 1 and disproof 2 + 4 = 6, a defending node proof 3 + 1 = 4 and disproof 2.
    int cheapestWin = inf;
    int costOfLosing = 0;
    for (int c = node.firstChild; c < node.firstChild + node.childCount; ++c) {
        const Node& child = nodes[c];
        cheapestWin = std::min(cheapestWin, attacks ? child.proof : child.disproof);
        costOfLosing = std::min(costOfLosing + (attacks ? child.disproof : child.proof), inf);
        // The attacker takes the child that is proven, the defender the one whose mate comes
        // latest, the first among equals. A defending node may hold such a child before all its
        // replies are refuted; its parent ignores it until the proof number is 0.
        if (attacks ? child.proof == 0 : child.provenDepth > node.provenDepth) {
            node.provenDepth = child.provenDepth;
            node.provenChild = c;
        }
    }
    node.proof = attacks ? cheapestWin : costOfLosing;
    node.disproof = attacks ? costOfLosing : cheapestWin;
}

int PNSSolver::SelectMostProvingNode(int v) {
    while (nodes[v].expanded) {
        const Node& node = nodes[v];
        const auto children = nodes.begin() + node.firstChild;
        const auto cost = node.type == NodeType::OR ? &Node::proof : &Node::disproof;
        // The first of equally cheap children wins, so generation order breaks ties.
        v = static_cast<int>(std::ranges::min_element(children, children + node.childCount, {}, cost) - nodes.begin());
        Move(v);
    }
    return v;
}

// Adds the children of an unsettled leaf, with the board at that leaf. Nodes are reached by index
// in the loop because `push_back` may move the vector and would leave a reference dangling.
void PNSSolver::ExpandNode(int v) {
    TeBuffer moves;
    const int count = generate(nodes[v].type, moves);
    const bool attacks = nodes[v].type == NodeType::OR;
    const int depth = nodes[v].depth + 1;
    const int firstChild = static_cast<int>(nodes.size());

    for (const Te& te : moves.first(count)) {
        const int c = static_cast<int>(nodes.size());
        nodes.push_back({.te = te, .parent = v, .depth = depth, .type = attacks ? NodeType::AND : NodeType::OR});
        Move(c);
        Evaluate(c, depth < depthMax);
        Back(c);
        SetProofAndDisproofNumbers(c);
        // One child that mates settles an attacking node, and one that escapes settles a defending
        // node, so the remaining moves get no nodes. `childCount` then drops from the moves
        // counted to the children made.
        if ((attacks ? nodes[c].proof : nodes[c].disproof) == 0) break;
    }

    Node& node = nodes[v];
    node.firstChild = firstChild;
    node.childCount = static_cast<int>(nodes.size()) - firstChild;
    node.expanded = true;
}

/// Walks up while the numbers change, and leaves the position at the node that it returns.
int PNSSolver::UpdateAncestors(int v, int root) {
    for (; v != root; v = nodes[v].parent) {
        const Node& node = nodes[v];
        const int proof = node.proof;
        const int disproof = node.disproof;
        SetProofAndDisproofNumbers(v);
        // Ancestors are computed from these numbers, so nothing above can change either.
        if (node.proof == proof && node.disproof == disproof) return v;
        Back(v);
    }
    SetProofAndDisproofNumbers(root);
    return root;
}

void PNSSolver::Move(int v) {
    Te& te = nodes[v].te;
    // What the move took is kept in the node, where `Back` finds it. The side flips after the move
    // here and before it is undone there, so both calls name the side that moved.
    te.capure = currentKyokumen->Move(currentSengo, te);
    currentSengo = 1 - currentSengo;
}

void PNSSolver::Back(int v) {
    currentSengo = 1 - currentSengo;
    currentKyokumen->Back(currentSengo, nodes[v].te);
}
