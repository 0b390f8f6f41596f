#include "engine/ai/ai2.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/book/opening_book_manager.h"

namespace {

struct Level {
    int maxChildNum;
    int depthMax;
    int evaluationNoise;
    int checkmateDepthMax;
};

/// A node of the search does about as much work as this many nodes of the mate solver.
constexpr int mateNodesPerNode = 8;
/// The search looks at its budget only between the moves of nodes at least this far above the leaves. It may pause
/// anywhere, but a budget cuts it at the same points however its frames fall.
constexpr int budgetLookPlies = 3;
/// Row 0 is level 1 (`Cpu1`), row 12 level 13; level 0 is the random player. Level 2 and each level from 4 up was
/// chosen by games against the row below. Depth gives the largest steps and width, up to about the number of sensible
/// moves, the steps between; from depth 5 the mate search looks two plies further.
constexpr std::array<Level, 13> levels{{
    {10, 1, 500, 1},
    {10, 2, 100, 1},
    {10, 3, 100, 1},
    {70, 3, 40, 3},
    {35, 4, 40, 3},
    {50, 4, 40, 3},
    {30, 5, 40, 5},
    {40, 5, 40, 5},
    {70, 5, 40, 5},
    {100, 5, 40, 5},
    {45, 6, 40, 5},
    {60, 6, 40, 5},
    {100, 6, 40, 7},
}};
/// Every level outside the table.
constexpr Level fallBack{15, 5, 40, 5};

}  // namespace

void AI2::Configure(int aiLevel) {
    AI1::Configure(aiLevel);
    const Level& level = aiLevel >= 0 && aiLevel < std::ssize(levels) ? levels[aiLevel] : fallBack;
    maxChildNum = level.maxChildNum;
    depthMax = level.depthMax;
    evaluationNoise = level.evaluationNoise;
    checkmateDepthMax = level.checkmateDepthMax;
    solver = std::make_unique<PNSSolver>();
    // Filling the memory of the deep rows takes longer than a frame, so it is done with the player's set-up.
    if (depthMax > 1) memory.prepare(depthMax);
}

RoutineOf<Choice> AI2::AlphaBeta(int sengo, int depthMax, int alpha, int beta, Kyokumen& k) {
    frameShare.begin();
    nodesSinceLook = 0;
    nodesThisMove = 0;
    abandoned = false;
    quiet = currentNoise() == 0 && ordersEveryNode();
    // A search of one ply has no nodes below the root to remember.
    if (quiet && depthMax > 1) memory.forget(depthMax);
    killers.fill({});
    // Moving a tree of a hundred thousand nodes as it grows would hold a frame for milliseconds.
    solver->reserve(mateNodeBudget + TeBuffer::capacity);
    RootMoves root;
    if (const std::optional<Te> winning = repetitionWin(sengo, k)) {
        root.scored.push_back({*winning, Repetition::Verdict::moverWins, INFINITE});
    } else if (const std::optional<Te> mating = co_await mateToPlay(sengo, k)) {
        root.scored.push_back({*mating, Repetition::Verdict::goesOn, INFINITE});
    } else {
        co_await searchRootMoves(sengo, depthMax, alpha, beta, k, root);
    }
    solver->release();
    co_return chooseRootMove(root);
}

Routine AI2::searchRootMoves(int sengo, int depthMax, int alpha, int beta, Kyokumen& k, RootMoves& root) {
    // The mate-threat filter keeps the first `maxChildNum` candidates after which the opponent has no short mate.
    const std::vector<Te> candidates = rootCandidates(sengo, k);
    const int threatDepth = std::max(checkmateDepthMax - 2, 1);
    std::vector<Te> moves;
    for (std::size_t index = 0; index < candidates.size() && std::ssize(moves) < maxChildNum; ++index) {
        Te te = candidates[index];
        // A move that draws by the repetition rule ends the game, so no mate can follow it.
        if (repetitionVerdict(k, te) == Repetition::Verdict::draw) {
            moves.push_back(te);
            continue;
        }
        te.capure = k.Move(sengo, te);
        const bool threatened = co_await steppedMateSearch(1 - sengo, threatDepth, k) != 0;
        k.Back(sengo, te);
        if (!threatened) moves.push_back(te);
    }
    if (!candidates.empty()) root.fallback = k.playable(moves.empty() ? candidates.front() : moves.front());

    const int count = static_cast<int>(moves.size());
    // The best value so far, which bounds the search of the moves after it.
    int best = -INFINITE;
    for (int i = 0; i < count; ++i) {
        const Repetition::Verdict verdict = repetitionVerdict(k, moves[i]);
        if (verdict == Repetition::Verdict::draw) {
            root.scored.push_back({moves[i], verdict, -INFINITE});
            best = std::max(best, drawValue);
        } else {
            const int value = co_await steppedRootMove(moves[i], best, sengo, depthMax, alpha, beta, k);
            root.scored.push_back({moves[i], verdict, value});
            best = std::max(best, value);
        }
        if (best >= beta || abandoned || budgetSpent()) break;
        SetProgressRate(i, count);
        nodesSinceLook = 0;
        co_await frameShare.pauseWhenSpent();
    }
}

RoutineOf<std::optional<Te>> AI2::mateToPlay(int sengo, Kyokumen& k) {
    const int plies = co_await steppedMateSearch(sengo, checkmateDepthMax, k);
    if (plies == 0) co_return std::nullopt;
    // The solver proves a mate within its bound, not the shortest one, and the first move of a longer mate need not
    // bring the mate nearer: a player that played such moves could give the same checks for ever. Below the length
    // of the mate found, the first bound at which a mate is proven is the shortest mate's length.
    Te first = solver->firstTe;
    for (int bound = 1; bound < plies; bound += 2) {
        if (co_await steppedMateSearch(sengo, bound, k) > 0) {
            first = solver->firstTe;
            break;
        }
    }
    // A check that brings a position about for the fourth time ends the game there, and draws or loses unless the
    // other side has given check with every move since the first time.
    const Repetition::Verdict verdict = repetitionVerdict(k, first);
    if (verdict == Repetition::Verdict::draw || verdict == Repetition::Verdict::moverLoses) co_return std::nullopt;
    co_return first;
}

std::optional<Te> AI2::repetitionWin(int sengo, const Kyokumen& k) const {
    for (const Te& te : k.legalMoves(sengo)) {
        if (repetitionVerdict(k, te) == Repetition::Verdict::moverWins) return te;
    }
    return std::nullopt;
}

RoutineOf<int> AI2::steppedMateSearch(int attacker, int plies, Kyokumen& k) {
    // One expansion at a time: where the hands are full, one can try hundreds of replies.
    solver->start(k, attacker, plies);
    bool ended = false;
    while (solver->nodeCount() < mateNodeBudget && !(ended = solver->resume(1))) {
        co_await frameShare.pauseWhenSpent();
    }
    countMateSearch();
    // A search cut short is left where it stands, with the position as it was given, until the next one starts.
    if (!ended) co_return 0;
    const std::vector<Te> line =
        solver->outcome() == PNSSolver::Outcome::Proven ? solver->GetCheckmateProcedure() : std::vector<Te>();
    if (line.empty()) co_return 0;
    solver->firstTe = line[0];
    if (line.size() > 1) solver->secondTe = line[1];
    co_return static_cast<int>(line.size());
}

int AI2::AlphaBetaNonRoot(int sengo, int depth, int depthMax, int alpha, int beta, Kyokumen& k) {
    spend(1);
    const std::optional<ScoreTerms> terms = std::exchange(termsOfNext, std::nullopt);
    if (!quiet) return searchNode(sengo, depth, depthMax, alpha, beta, k);
    const NodeMemory::Key key = memory.keyOf(k, sengo, depthMax - depth);
    if (const std::optional<int> known = memory.recall(key, alpha, beta)) return *known;
    const int value = depth + 1 >= depthMax ? leafParentValue(sengo, beta, k, terms)
                                            : searchNode(sengo, depth, depthMax, alpha, beta, k);
    memory.keep(key, alpha, beta, value);
    return value;
}

int AI2::searchNode(int sengo, int depth, int depthMax, int alpha, int beta, Kyokumen& k) {
    TeBuffer moves;
    int count = 0;
    if (!CalculateNeighbors(sengo, k, moves, count, maxChildNum)) return -INFINITE;
    if (!quiet) return searchMoves(moves.first(count), sengo, depth, depthMax, alpha, beta, k);

    const std::span<Te> ordered = killerFirst(moves.first(count), depth);
    // The nodes above the leaves, the most numerous, start from the sums of their parent's score.
    std::optional<MoveScorer> scorer;
    if (depth + 2 == depthMax) scorer.emplace(scorerFor(k));
    int best = -INFINITE;
    for (Te& te : ordered) {
        if (refutedBy(te, scorer, sengo, depth, depthMax, alpha, beta, best, k)) break;
    }
    return best;
}

bool AI2::refutedBy(Te& te, const std::optional<MoveScorer>& scorer, int sengo, int depth, int depthMax, int alpha,
                    int beta, int& best, Kyokumen& k) {
    if (scorer) termsOfNext = scorer->termsAfter(te);
    te.capure = k.Move(sengo, te);
    best = std::max(best, -AlphaBetaNonRoot(1 - sengo, depth + 1, depthMax, -beta, -std::max(best, alpha), k));
    k.Back(sengo, te);
    if (best < beta) return false;
    if (quiet) killers[depth] = te;
    return true;
}

std::span<Te> AI2::killerFirst(std::span<Te> moves, int depth) const {
    const auto killer = std::find(moves.begin(), moves.end(), killers[depth]);
    if (killer != moves.end()) std::rotate(moves.begin(), killer, killer + 1);
    return moves;
}

RoutineOf<int> AI2::steppedRootMove(Te te, int best, int sengo, int depthMax, int alpha, int beta, Kyokumen& k) {
    if (depthMax <= 1) co_return tryRootMove(te, best, sengo, depthMax, alpha, beta, k);
    te.capure = k.Move(sengo, te);
    const int floor = std::max(best, alpha);
    int value = 0;
    if (quiet && best > -INFINITE && floor + 1 < beta) {
        // A move after the first need only be shown to be no better than the best so far, which a window of one point
        // shows with far fewer nodes; only a move that proves better is searched again for its value.
        value = -co_await steppedNonRoot(1 - sengo, 1, depthMax, -(floor + 1), -floor, k);
        if (abandoned) {
            value = best;
        } else if (value > floor) {
            const int proven = value;
            value = -co_await steppedNonRoot(1 - sengo, 1, depthMax, -beta, -floor, k);
            // A move shown to be better stays the choice when the budget runs out before its value is known.
            if (abandoned) value = proven;
        }
    } else {
        value = -co_await steppedNonRoot(1 - sengo, 1, depthMax, -beta, -floor, k);
        if (abandoned) value = best;
    }
    k.Back(sengo, te);
    co_return std::max(value, best);
}

RoutineOf<int> AI2::steppedNonRoot(int sengo, int depth, int depthMax, int alpha, int beta, Kyokumen& k) {
    const int pliesLeft = depthMax - depth;
    if (pliesLeft < budgetLookPlies - 1) co_return AlphaBetaNonRoot(sengo, depth, depthMax, alpha, beta, k);
    if (pliesLeft < budgetLookPlies) {
        co_return co_await steppedAboveLeafParents(sengo, depth, depthMax, alpha, beta, k);
    }
    spend(1);
    const std::optional<NodeMemory::Key> key = quiet ? std::optional(memory.keyOf(k, sengo, pliesLeft)) : std::nullopt;
    if (key) {
        if (const std::optional<int> known = memory.recall(*key, alpha, beta)) co_return *known;
    }
    TeBuffer moves;
    int count = 0;
    if (!CalculateNeighbors(sengo, k, moves, count, maxChildNum)) co_return -INFINITE;
    if (quiet) killerFirst(moves.first(count), depth);
    int best = -INFINITE;
    for (int index = 0; index < count; ++index) {
        moves[index].capure = k.Move(sengo, moves[index]);
        const int floor = std::max(best, alpha);
        const int value = -co_await steppedNonRoot(1 - sengo, depth + 1, depthMax, -beta, -floor, k);
        k.Back(sengo, moves[index]);
        // What an abandoned search found is of no use, to the root or to the memory.
        if (abandoned) co_return best;
        best = std::max(best, value);
        if (best >= beta) {
            killers[depth] = moves[index];
            break;
        }
        if (budgetLookDue()) {
            abandoned = budgetSpent();
            if (abandoned) co_return best;
        }
        co_await frameShare.pauseWhenSpent();
    }
    if (key) memory.keep(*key, alpha, beta, best);
    co_return best;
}

RoutineOf<int> AI2::steppedAboveLeafParents(int sengo, int depth, int depthMax, int alpha, int beta, Kyokumen& k) {
    spend(1);
    const std::optional<NodeMemory::Key> key =
        quiet ? std::optional(memory.keyOf(k, sengo, depthMax - depth)) : std::nullopt;
    if (key) {
        if (const std::optional<int> known = memory.recall(*key, alpha, beta)) co_return *known;
    }
    TeBuffer moves;
    int count = 0;
    int best = -INFINITE;
    if (CalculateNeighbors(sengo, k, moves, count, maxChildNum)) {
        const std::span<Te> ordered = quiet ? killerFirst(moves.first(count), depth) : moves.first(count);
        // The nodes above the leaves, the most numerous, start from the sums of their parent's score.
        std::optional<MoveScorer> scorer;
        if (quiet) scorer.emplace(scorerFor(k));
        for (Te& te : ordered) {
            if (refutedBy(te, scorer, sengo, depth, depthMax, alpha, beta, best, k)) break;
            co_await frameShare.pauseWhenSpent();
        }
    }
    if (key) memory.keep(*key, alpha, beta, best);
    co_return best;
}

bool AI2::budgetLookDue() {
    if (nodesSinceLook < nodesPerStep) return false;
    nodesSinceLook = 0;
    return true;
}

int AI2::leafParentValue(int sengo, int beta, Kyokumen& k, const std::optional<ScoreTerms>& terms) const {
    TeBuffer moves;
    int count = 0;
    k.MakeMoves(sengo, count, moves);
    const int wanted = std::clamp(maxChildNum, 0, count);
    if (wanted == 0) return -INFINITE;

    const MoveScorer scorer = terms ? scorerFor(k, *terms) : scorerFor(k);
    std::array<ScoredMove, TeBuffer::capacity> heap;
    for (int index = 0; index < count; ++index) heap[index] = {forSide(sengo, scorer.scoreAfter(moves[index])), index};
    const auto ranksAfter = [](ScoredMove lhs, ScoredMove rhs) {
        return lhs.score < rhs.score || (lhs.score == rhs.score && lhs.index > rhs.index);
    };
    const auto begin = heap.begin();

    // Most often the move that scores best keeps its score through the exchange it starts, and is the value alone.
    const ScoredMove top = *std::max_element(begin, begin + count, ranksAfter);
    Te topTe = moves[top.index];
    const int topValue = afterExchange(sengo, topTe, top.score, k);
    if (topValue == top.score || topValue >= beta || wanted == 1) return topValue;

    std::make_heap(begin, begin + count, ranksAfter);

    // The candidates come in order, and an exchange only lowers a score: once a score is no better than the value,
    // neither it nor any after it can change the value.
    int best = -INFINITE;
    for (int taken = 0; taken < wanted; ++taken) {
        std::pop_heap(begin, begin + count - taken, ranksAfter);
        const ScoredMove next = heap[count - taken - 1];
        if (next.score <= best) break;
        Te te = moves[next.index];
        best = std::max(best, afterExchange(sengo, te, next.score, k));
        if (best >= beta) break;
    }
    return best;
}

std::vector<Te> AI2::rootCandidates(int sengo, const Kyokumen& k) {
    const auto loses = [&](const Te& te) { return repetitionVerdict(k, te) == Repetition::Verdict::moverLoses; };
    std::vector<Te> candidates;
    if (book()) {
        const int turnCount = game() ? game()->GetFullGameTurn() : 0;
        for (const auto& line : book()->GetOpeningBook(k, sengo, turnCount)) candidates.push_back(line[0]);
        std::erase_if(candidates, loses);
    }
    if (candidates.empty()) {
        TeBuffer moves;
        int count = 0;
        CalculateNeighbors(sengo, k, moves, count, TeBuffer::capacity);
        candidates.assign(moves.data(), moves.data() + count);
        // Where every move loses, one of them is still played.
        if (!std::ranges::all_of(candidates, loses)) std::erase_if(candidates, loses);
    }
    return candidates;
}

bool AI2::budgetSpent() const {
    return nodesThisMove >= nodeBudget;
}

void AI2::spend(long nodes) {
    nodesSinceLook += nodes;
    nodesThisMove += nodes;
}

void AI2::countMateSearch() {
    spend(solver->nodeCount() / mateNodesPerNode);
}

bool AI2::CalculateNeighbors(int sengo, const Kyokumen& k, TeBuffer& teBuf, int& teNum, int wanted) {
    CalculateOrderedNeighbors(sengo, k, teBuf, teNum, wanted);
    return teNum > 0;
}

void AI2::CalculateOrderedNeighbors(int sengo, const Kyokumen& k, TeBuffer& teBuf, int& teNum, int wanted) const {
    TeBuffer moves;
    int count = 0;
    k.MakeMoves(sengo, count, moves);
    teNum = std::clamp(wanted, 0, count);
    if (teNum == 0) return;

    const MoveScorer scorer = scorerFor(k);
    const int noise = currentNoise();
    std::array<ScoredMove, TeBuffer::capacity> ranking;
    for (int index = 0; index < count; ++index) {
        ranking[index] = {withNoise(forSide(sengo, scorer.scoreAfter(moves[index])), noise), index};
    }
    const auto ranksBefore = [](ScoredMove lhs, ScoredMove rhs) {
        return CompareByEval(lhs, rhs) < 0 || (lhs.score == rhs.score && lhs.index < rhs.index);
    };
    std::partial_sort(ranking.begin(), ranking.begin() + teNum, ranking.begin() + count, ranksBefore);
    for (int place = 0; place < teNum; ++place) teBuf[place] = moves[ranking[place].index];
}
