/*
 * Scores positions with trainable weight tables, searches with them, and writes them out.
 * `Configure` must run first, because it sizes the tables and creates the parser that `output`
 * uses. Scores are built for side 0 and turned for the side that asks, and both the move ordering
 * and the search play each move on the board and take it back.
 */
#include "engine/devtools/learning/ai_for_learning.h"

#include <algorithm>
#include <utility>

#include "engine/ai/evaluation.h"

void AIforLearning::Configure(int /*aiLevel*/) {
    bestFlow.assign(depthMax, Te{});
    KP.resize(kpSize);
    parser.emplace(inputFileKP);
    // Values are read in `kpIndex` order, and one that is missing becomes 0.
    for (float& weight : KP) weight = static_cast<float>(parser->ParseNextValue().value_or(0));
    KKP.assign(kkpSize, 0);
}

float AIforLearning::Evaluate(int sengo, const Kyokumen& k) const {
    return forSide(sengo, static_cast<float>(EvaluateKomawari(k)) + EvaluateLayout(k));
}

int AIforLearning::EvaluateKomawari(const Kyokumen& k) const {
    return materialScore(k);
}

float AIforLearning::EvaluateLayout(const Kyokumen& k) const {
    float score = 0;
    forEachKpTerm(k, [&](int index, int sign) { score += static_cast<float>(sign) * KP[index]; });
    forEachKkpTerm(k, [&](int index, int sign) { score += static_cast<float>(sign) * KKP[index]; });
    return score;
}

bool AIforLearning::CalculateNeighbors(int sengo, Kyokumen& k, TeBuffer& teBuf, int& teNum) const {
    CalculateOrderedNeighbors(sengo, k, teBuf, teNum);
    return teNum > 0;
}

void AIforLearning::CalculateOrderedNeighbors(int sengo, Kyokumen& k, TeBuffer& teBuf, int& teNum) const {
    teNum = 0;
    k.MakeMoves(sengo, teNum, teBuf);
    std::vector<float> scores;
    for (Te& te : teBuf.first(teNum)) {
        // `Back` needs the captured piece, so it is stored in the move before anything else
        // happens.
        te.capure = k.Move(sengo, te);
        // Side 0's view is used whoever moves, so for side 1 its own best move comes last.
        scores.push_back(Evaluate(0, k));
        k.Back(sengo, te);
    }
    // A selection sort that swaps both arrays together, so that each score stays with its move: 1,
    // 5, 3 becomes 5, 1, 3 and then 5, 3, 1.
    for (int place = 0; place < teNum; ++place) {
        const int best = static_cast<int>(std::max_element(scores.begin() + place, scores.end()) - scores.begin());
        std::swap(scores[place], scores[best]);
        std::swap(teBuf[place], teBuf[best]);
    }
}

RoutineOf<Choice> AIforLearning::DetermineMove() {
    const float value = DetermineMove(depthMax, kyokumen, turn);
    progressRate = fullProgress;
    co_return Choice{bestFlow[0], static_cast<int>(value)};
}

float AIforLearning::DetermineMove(int depthMax, const Kyokumen& position, int sengo) {
    std::ranges::fill(bestFlow, Te{});
    // The search needs a board it can change, so it works on the member, which holds `position`
    // from here on.
    kyokumen = position;
    Te best;
    return AlphaBeta(sengo, 0, depthMax, -INFINITE, INFINITE, kyokumen, best);
}

float AIforLearning::AlphaBeta(int sengo, int depth, int depthMax, float alpha, float beta, Kyokumen& k, Te& te) {
    TeBuffer moves;
    int count = 0;
    k.MakeMoves(sengo, count, moves);

    // Without a legal move this value is returned and `te` stays untouched.
    float best = -INFINITE;
    for (Te& move : moves.first(count)) {
        move.capure = k.Move(sengo, move);
        Te reply;
        // At the last ply the position is scored for the side that just moved, plus the exchange
        // search on that move, so this must come before `Back`. With a `depthMax` of 1 every root
        // move is scored this way.
        const float score = depth + 1 >= depthMax
                                ? Evaluate(sengo, k) + static_cast<float>(qSearch(exchangeDepth, k, move))
                                : -AlphaBeta(1 - sengo, depth + 1, depthMax, -beta, -std::max(best, alpha), k, reply);
        k.Back(sengo, move);

        if (score > best) {
            best = score;
            te = move;
            if (depth < std::ssize(bestFlow)) bestFlow[depth] = move;
        }
        if (best >= beta) break;
    }
    return best;
}

bool AIforLearning::output(std::span<const float> weights, const std::string& fileName) {
    // Kept below the largest `int`, because converting a float outside the range is undefined. The
    // cast then turns 3.9 into 3 and -3.9 into -3.
    constexpr float largestWritten = 2e9f;
    parser->ConfigureForOutput(outputFolder / fileName);
    for (const float weight : weights) {
        parser->OutputValue(static_cast<int>(std::clamp(weight, -largestWritten, largestWritten)));
    }
    return parser->FinishOutput();
}
