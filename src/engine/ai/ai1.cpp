/*
 * Picks a move by alpha-beta search, with values seen from the side to move and negated between
 * levels. The root is a coroutine that gives up a frame before each move, while deeper levels run
 * straight through. The position is changed in place, so each move made is taken back before the
 * next.
 */
#include "engine/ai/ai1.h"

#include <algorithm>
#include <array>
#include <vector>

#include "runtime/random.h"

namespace {

constexpr int lastNoisyTurn = 10;

struct Level {
    int depthMax;
    int evaluationNoise;
};
constexpr std::array<Level, 5> levels{{{1, 100}, {1, 20}, {2, 20}, {2, 20}, {3, 20}}};

}  // namespace

void AI1::Configure(int aiLevel) {
    // KP is taken anew each time, since emplace replaces the parser it came from.
    KP = &parser.emplace(inputFileKP).table();
    // A level outside the table keeps the depth and noise set before.
    if (aiLevel < 0 || aiLevel >= std::ssize(levels)) return;
    depthMax = levels[aiLevel].depthMax;
    evaluationNoise = levels[aiLevel].evaluationNoise;
}

int AI1::Evaluate(int sengo, const Kyokumen& k, const GameTurnSource* game) const {
    return withNoise(forSide(sengo, EvaluateKomawari(k) + EvaluateLayout(k)), noiseIn(game));
}

int AI1::noiseIn(const GameTurnSource* game) const {
    // Turn 10 still gets noise and turn 11 does not; without a game there is none.
    return game && game->GetFullGameTurn() <= lastNoisyTurn ? evaluationNoise : 0;
}

int AI1::withNoise(int score, int noise) {
    return noise == 0 ? score : score + Random::range(-noise, noise + 1);
}

RoutineOf<Choice> AI1::DetermineMove() {
    progressRate = 0;
    const Choice choice = co_await AlphaBeta(turn, depthMax, -INFINITE, INFINITE, kyokumen);
    progressRate = fullProgress;
    co_return choice;
}

RoutineOf<Choice> AI1::AlphaBeta(int sengo, int depthMax, int alpha, int beta, Kyokumen& k) {
    const std::vector<Te> moves = k.legalMoves(sengo);
    const int count = static_cast<int>(moves.size());
    // With no legal moves, the answer is this blank move at -INFINITE.
    Choice best{{}, -INFINITE};
    for (int i = 0; i < count; ++i) {
        SetProgressRate(i, count);
        co_await nextFrame();
        const int value = tryRootMove(moves[i], best.value, sengo, depthMax, alpha, beta, k);
        // Strictly greater, so the first of equal moves stays. tryRootMove returns at least the
        // old best, so a worse move comes back as a tie.
        if (value > best.value) best = {moves[i], value};
        if (best.value >= beta) break;
    }
    co_return best;
}

int AI1::AlphaBetaNonRoot(int sengo, int depth, int depthMax, int alpha, int beta, Kyokumen& k) {
    TeBuffer moves;
    int count = 0;
    k.MakeMoves(sengo, count, moves);
    return searchMoves(moves.first(count), sengo, depth, depthMax, alpha, beta, k);
}

int AI1::tryRootMove(Te te, int best, int sengo, int depthMax, int alpha, int beta, Kyokumen& k) {
    // The move is searched as a list of one at depth 0, with alpha raised to the best value so
    // far.
    const int value = searchMoves({&te, 1}, sengo, 0, depthMax, std::max(best, alpha), beta, k);
    return std::max(value, best);
}

int AI1::searchMoves(std::span<Te> moves, int sengo, int depth, int depthMax, int alpha, int beta, Kyokumen& k) {
    // With depthMax 3, moves are made at depths 0 and 1 and scored at depth 2.
    if (depth + 1 >= depthMax) return searchLeaves(moves, sengo, beta, k);

    int best = -INFINITE;
    for (Te& te : moves) {
        te.capure = k.Move(sengo, te);
        // The window is turned round for the opponent: with alpha 10, beta 50 and best 20, the
        // child searches from -50 to -20.
        best = std::max(best, -AlphaBetaNonRoot(1 - sengo, depth + 1, depthMax, -beta, -std::max(best, alpha), k));
        k.Back(sengo, te);
        if (best >= beta) break;
    }
    return best;
}

int AI1::afterExchange(int sengo, Te& te, int score, Kyokumen& k) const {
    te.capure = k.Board[te._to];
    // A move that takes nothing starts no exchange and keeps its score.
    if (te.capure == EMPTY) return score;
    k.Move(sengo, te);
    score += qSearch(exchangeDepth, k, te);
    k.Back(sengo, te);
    return score;
}

int AI1::searchLeaves(std::span<Te> moves, int sengo, int beta, Kyokumen& k) const {
    // Made once for the position as it stands, so afterExchange must put the board back before the
    // next move is scored.
    const MoveScorer scorer = scorerFor(k);
    const int noise = currentNoise();
    int best = -INFINITE;
    for (Te& te : moves) {
        const int score = withNoise(forSide(sengo, scorer.scoreAfter(te)), noise);
        te.capure = k.Board[te._to];
        // An exchange can only lower the value, so it matters only to a move that would be the best.
        if (score > best) best = std::max(best, afterExchange(sengo, te, score, k));
        if (best >= beta) break;
    }
    return best;
}
