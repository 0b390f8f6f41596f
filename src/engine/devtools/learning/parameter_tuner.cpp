/*
 * Turns recorded games into a change of the evaluation weights. A pass walks the board `k` down
 * one line from the start position, searches after the teacher move and its alternatives along the
 * way, and adds the comparisons to `KPdv` and `KKPdv`. The weights move after the walk, so all
 * comparisons of a pass use the same weights. `Init` must have bound a player, or `StartTuning`
 * ends without effect.
 */
#include "engine/devtools/learning/parameter_tuner.h"

#include <cmath>
#include <span>

#include "runtime/random.h"

namespace {

void descend(std::span<float> weights, std::span<const float> gradient, float alpha, float lambda) {
    for (std::size_t index = 0; index < weights.size(); ++index) {
        weights[index] += alpha * (gradient[index] - lambda * weights[index]);
    }
}

/// One of the moves, with a chance in proportion to how often it was played.
std::optional<Te> drawByFrequency(std::span<const NeighborHolder::TeElem> recorded) {
    int total = 0;
    for (const auto& elem : recorded) total += elem.numAppearance;
    // With counts 3 and 1, draws 0 to 2 give the first move; 3 drops to 0, then to -1, and gives
    // the second.
    int draw = Random::range(0, total);
    for (const auto& elem : recorded) {
        draw -= elem.numAppearance;
        if (draw < 0) return elem.te;
    }
    return std::nullopt;
}

}  // namespace

void ParameterTuner::onStart() {
    neighborHolder = rebuiltNeighborHolder(boardSize);
}

void ParameterTuner::Init(AIforLearning& player) {
    ai = &player;
    player.Init(0, 0);
}

Routine ParameterTuner::StartTuning(float alpha, float lambda) {
    if (!ai || !neighborHolder) co_return;
    k = Kyokumen::startPosition();
    KPdv.assign(kpSize, 0);
    KKPdv.assign(kkpSize, 0);
    dfs(0);
    descend(ai->KP, KPdv, alpha, lambda);
    descend(ai->KKP, KKPdv, alpha, lambda);
}

float ParameterTuner::T(float x) const {
    return 1 / (1 + std::exp(-sigCoef * x));
}

void ParameterTuner::dfs(int depth) {
    // A collection with a repetition has lines without an end.
    constexpr int longestLine = 1000;
    const auto& recorded = neighborHolder->GetNeighbors(k, 0);
    if (recorded.empty() || depth >= longestLine) return;
    const std::vector<Te> moves = k.legalMoves(0);
    if (moves.size() < 2) return;
    compareWithTeacher(recorded.front().te, moves);

    std::optional<Te> next = drawByFrequency(recorded);
    if (!next) return;
    // `Back` needs what the move took, so it is stored before the recursion. The two turns cancel
    // out and leave `k` as this call found it.
    next->capure = k.Move(0, *next);
    k.Reverse();
    dfs(depth + 1);
    k.Reverse();
    k.Back(0, *next);
}

void ParameterTuner::compareWithTeacher(const Te& teacher, const std::vector<Te>& moves) {
    const std::optional<Exchange> taught = exchangeAfter(teacher);
    if (!taught) return;

    float sum = 0;
    for (const Te& move : moves) {
        const std::optional<Exchange> other = move == teacher ? std::nullopt : exchangeAfter(move);
        if (!other) continue;
        const float slope = Sigmoid(taught->score - other->score);
        UpdateDiffTable(other->position, slope, 1);
        sum += slope;
    }
    // The taught position gets the summed slopes with the opposite sign, so a layout term that it
    // shares with all compared positions cancels: slopes 0.25 and 0.2 come off, 0.45 goes back on.
    UpdateDiffTable(taught->position, sum, -1);
}

std::optional<ParameterTuner::Exchange> ParameterTuner::exchangeAfter(const Te& move) {
    Kyokumen position = k;
    position.Move(0, move);
    const float score = ai->DetermineMove(AIforLearning::depthMax, position, 1);
    const Te& reply = ai->bestFlow[0];
    if (reply.isEmpty()) return std::nullopt;
    position.Move(1, reply);
    return Exchange{position, score};
}

void ParameterTuner::UpdateDiffTable(const Kyokumen& position, float sigmoidValue, int sign) {
    const auto share = [&](int termSign) { return static_cast<float>(sign * termSign) * sigmoidValue; };
    forEachKpTerm(position, [&](int index, int termSign) { KPdv[index] -= share(termSign); });
    forEachKkpTerm(position, [&](int index, int termSign) { KKPdv[index] -= share(termSign); });
}
