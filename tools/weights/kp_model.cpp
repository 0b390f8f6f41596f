/*
 * Expresses each trainable KP weight as a prior value plus the sum of a few parameters that it
 * shares with similar weights. The constructor works out once which parameters belong to which
 * weight. After that, weights adds them up, and descend carries the slope of each weight back to
 * the same parameters. Parameters start at zero, so an untrained model reproduces the prior.
 */
#include "tools/weights/kp_model.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "tools/weights/kp_entry.h"
#include "tools/weights/kp_prior.h"

namespace {

/// The ways in which weights are alike.
enum class Likeness { Distance, Offset, Square, WingAndSquare, Castle };

/// [likeness]: how far, in points, a parameter is expected to stray from zero.
constexpr std::array<float, 5> spreads{15, 10, 10, 6, 6};

/// Weights of one class with the same trait share a parameter.
using Trait = std::tuple<Likeness, int, int>;

// An own piece near a king on the first three ranks has all five traits, which exactly fills the
// array in Weight. Another trait needs a larger maxSharing and its own entry in spreads, which is
// indexed by Likeness.
std::vector<Trait> traitsOf(const KpEntry& entry) {
    constexpr int filesPerWing = 3;
    constexpr int castleRanks = 3;
    const int square = KyokumenUtil::Pos2Idx(entry.piece);

    std::vector<Trait> traits;
    if (entry.own()) traits.emplace_back(Likeness::Square, square, 0);
    if (entry.is(OU)) return traits;

    traits.emplace_back(Likeness::Distance, entry.distance(), 0);
    traits.emplace_back(Likeness::Offset, entry.ahead(), entry.aside());
    if (entry.king.dan <= castleRanks) {
        // Files 1 to 3, 4 to 6 and 7 to 9 give wings 0, 1 and 2.
        traits.emplace_back(Likeness::WingAndSquare, square, (entry.king.suji - 1) / filesPerWing);
        traits.emplace_back(Likeness::Castle, square, KyokumenUtil::Pos2Idx(entry.king));
    }
    return traits;
}

}  // namespace

KpModel::KpModel() : recipes(kpSize) {
    std::map<std::pair<int, Trait>, int> parameterOf;
    for (int index = 0; index < kpSize; ++index) {
        const KpEntry entry = KpEntry::at(index);
        const std::optional<int> fixed = fixedWeight(index);
        Weight& weight = recipes[index];
        weight.base = static_cast<float>(fixed ? *fixed : priorWeight(entry));
        if (fixed) continue;

        for (const Trait& trait : traitsOf(entry)) {
            // The size before insertion is the index that the new parameter is about to get. The
            // class is part of the key, so different classes never share a parameter.
            const auto [place, isNew] = parameterOf.try_emplace({entry.kpClass, trait}, parameters.size());
            const float spread = spreads[static_cast<int>(std::get<Likeness>(trait))];
            // A spread of 10 points gives a stiffness of 0.01, and one of 6 about 0.028, so
            // narrower traits are held closer to zero.
            if (isNew) parameters.push_back({.stiffness = 1 / (spread * spread)});
            weight.parameters[weight.parameterCount++] = place->second;
        }
    }
}

std::vector<float> KpModel::weights() const {
    std::vector<float> values;
    values.reserve(kpSize);
    for (const Weight& weight : recipes) {
        float value = weight.base;
        for (int i = 0; i < weight.parameterCount; ++i) value += parameters[weight.parameters[i]].value;
        values.push_back(value);
    }
    return values;
}

void KpModel::writeTo(KpTable& table) const {
    const std::vector<float> values = weights();
    for (int index = 0; index < kpSize; ++index) {
        const int value = static_cast<int>(std::lround(values[index]));
        const bool fixed = recipes[index].parameterCount == 0;
        // Fixed weights are not clamped and may lie outside the trained range.
        table[index] = fixed ? value : std::clamp(value, lowestTrainedWeight, highestTrainedWeight);
    }
}

void KpModel::descend(std::span<const float> gradient, float stepSize) {
    constexpr float slopeMemory = 0.9f;
    constexpr float squaredSlopeMemory = 0.99f;
    constexpr float flatSlope = 1e-3f;

    std::vector<float> slopes(parameters.size());
    for (int index = 0; index < kpSize; ++index) {
        const Weight& weight = recipes[index];
        // A weight is a plain sum of its parameters, so each parameter collects the full slope of
        // all weights that use it. Slopes of fixed weights go nowhere.
        for (int i = 0; i < weight.parameterCount; ++i) slopes[weight.parameters[i]] += gradient[index];
    }
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        Parameter& parameter = parameters[i];
        const float slope = slopes[i] + parameter.stiffness * parameter.value;
        parameter.meanSlope = std::lerp(slope, parameter.meanSlope, slopeMemory);
        parameter.meanSquaredSlope = std::lerp(slope * slope, parameter.meanSquaredSlope, squaredSlopeMemory);
        // Both means start at zero without correction. A first slope of 2 gives means of 0.2 and
        // 0.04, hence a step of 0.2 / 0.201, almost the full stepSize. The small constant prevents
        // 0 / 0 for a parameter that has had no slope.
        parameter.value -= stepSize * parameter.meanSlope / (std::sqrt(parameter.meanSquaredSlope) + flatSlope);
    }
}
