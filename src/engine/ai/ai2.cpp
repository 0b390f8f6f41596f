#include "engine/ai/ai2.h"

#include <algorithm>
#include <array>

#include "engine/book/opening_book_manager.h"
#include "engine/mate/pns_solver.h"

namespace {

struct Level {
    int maxChildNum;
    int depthMax;
    int evaluationNoise;
    int checkmateDepthMax;
};

/// Every level outside the table plays as its last row.
constexpr std::array<Level, 7> levels{{
    {10, 1, 500, 1},
    {100, 1, 100, 1},
    {10, 3, 100, 1},
    {70, 3, 40, 3},
    {3, 7, 50, 3},
    {7, 5, 100, 5},
    {15, 5, 40, 5},
}};

}  // namespace

void AI2::Configure(int aiLevel) {
    AI1::Configure(aiLevel);
    const Level& level = aiLevel >= 0 && aiLevel < std::ssize(levels) ? levels[aiLevel] : levels.back();
    maxChildNum = level.maxChildNum;
    depthMax = level.depthMax;
    evaluationNoise = level.evaluationNoise;
    checkmateDepthMax = level.checkmateDepthMax;
    solver = std::make_unique<PNSSolver>();
}

RoutineOf<int> AI2::AlphaBeta(int sengo, int depthMax, int alpha, int beta, Kyokumen& k) {
    if (solver->ComputeCheckmate(sengo, k, checkmateDepthMax) > 0) {
        bestTe = solver->firstTe;
        co_await nextFrame();
        co_return INFINITE;
    }

    const std::vector<Te> candidates = rootCandidates(sengo, k);
    const std::vector<Te> moves = safeCandidates(candidates, sengo, k);
    if (!candidates.empty()) bestTe = k.playable(moves.empty() ? candidates.front() : moves.front());

    const int count = static_cast<int>(moves.size());
    int best = -INFINITE;
    for (int i = 0; i < count; ++i) {
        best = tryRootMove(moves[i], best, sengo, depthMax, alpha, beta, k);
        if (best >= beta) break;
        SetProgressRate(i, count);
        co_await nextFrame();
    }
    co_await nextFrame();
    co_return best;
}

int AI2::AlphaBetaNonRoot(int sengo, int depth, int depthMax, int alpha, int beta, Kyokumen& k) {
    TeBuffer moves;
    int count = 0;
    if (!CalculateNeighbors(sengo, k, moves, count, maxChildNum)) return -INFINITE;
    return searchMoves(moves.first(count), sengo, depth, depthMax, alpha, beta, k);
}

std::vector<Te> AI2::rootCandidates(int sengo, const Kyokumen& k) {
    std::vector<Te> candidates;
    if (bookManager) {
        const int turnCount = gameControllerBase ? gameControllerBase->GetFullGameTurn() : 0;
        for (const auto& line : bookManager->GetOpeningBook(k, sengo, turnCount)) candidates.push_back(line[0]);
    }
    if (candidates.empty()) {
        TeBuffer moves;
        int count = 0;
        CalculateNeighbors(sengo, k, moves, count, TeBuffer::capacity);
        candidates.assign(moves.data(), moves.data() + count);
    }
    return candidates;
}

std::vector<Te> AI2::safeCandidates(const std::vector<Te>& candidates, int sengo, Kyokumen& k) {
    const int threatDepth = std::max(checkmateDepthMax - 2, 1);
    std::vector<Te> safe;
    for (Te te : candidates) {
        if (std::ssize(safe) >= maxChildNum) break;
        te.capure = k.Move(sengo, te);
        if (solver->ComputeCheckmate(1 - sengo, k, threatDepth) == 0) safe.push_back(te);
        k.Back(sengo, te);
    }
    return safe;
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

    // An insertion sort that forgets whatever falls behind the last place wanted, as most moves do at once.
    const MoveScorer scorer = scorerFor(k);
    const int noise = currentNoise();
    std::array<ScoredMove, TeBuffer::capacity + 1> ranking;
    for (int index = 0; index < count; ++index) {
        const ScoredMove move{withNoise(forSide(sengo, scorer.scoreAfter(moves[index])), noise), index};
        int place = std::min(index, teNum);
        for (; place > 0 && CompareByEval(move, ranking[place - 1]) < 0; --place) ranking[place] = ranking[place - 1];
        ranking[place] = move;
    }
    for (int place = 0; place < teNum; ++place) teBuf[place] = moves[ranking[place].index];
}
