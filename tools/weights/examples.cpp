/*
 * Turns self-play games and book positions into training examples for the KP weights. A game
 * yields its quiet positions, whose targets are filled in backwards from the result; a book
 * position yields pairs of moves, each reduced to the difference between the two positions they
 * lead to. Both kinds share one form, so predict and addGradient serve them alike.
 */
#include "tools/weights/examples.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

#include "engine/ai/evaluation.h"

namespace {

constexpr float winningScale = 800;
constexpr float preferenceScale = 15;

/// The share of a position's target that is handed back to the quiet position before it.
constexpr float outcomeMemory = 0.9f;

bool changesMaterial(const Te& te) {
    return te.capure != EMPTY || te.komaAfter() != te.koma;
}

Example exampleOf(const Kyokumen& position) {
    Example example{.constant = static_cast<float>(materialScore(position)), .scale = winningScale};
    forEachKpTerm(position,
                  [&](int index, int sign) { (sign > 0 ? example.added : example.subtracted).push_back(index); });
    return example;
}

Example preferenceOf(const BookPosition& position, const Te& better, const Te& worse) {
    std::map<int, int> terms;
    const auto count = [&](const Te& te, int factor) {
        Kyokumen after = position.kyokumen;
        after.Move(position.sengo, te);
        forEachKpTerm(after, [&](int index, int sign) { terms[index] += forSide(position.sengo, factor * sign); });
    };
    count(better, 1);
    count(worse, -1);

    // Neither move changes material, so constant can stay 0. An index found equally often after
    // both moves has a count of 0 and is added to neither list.
    Example example{.scale = preferenceScale, .target = 1};
    for (const auto& [index, times] : terms) {
        std::fill_n(std::back_inserter(times > 0 ? example.added : example.subtracted), std::abs(times), index);
    }
    return example;
}

}  // namespace

float Example::predict(std::span<const float> weights) const {
    float score = constant;
    for (const int index : added) score += weights[index];
    for (const int index : subtracted) score -= weights[index];
    return 1 / (1 + std::exp(-score / scale));
}

void Example::addGradient(std::span<const float> weights, float importance, std::span<float> gradient) const {
    // This is the derivative of the loss by the score. At score 0, target 1 and scale 15 it is
    // (0.5 - 1) / 15, about -0.033, so a step against the gradient raises the added weights. An
    // index listed twice receives it twice.
    const float slope = importance * (predict(weights) - target) / scale;
    for (const int index : added) gradient[index] += slope;
    for (const int index : subtracted) gradient[index] -= slope;
}

std::vector<Example> outcomeExamples(const SelfPlayGame& game, std::span<const float> weights) {
    std::vector<Example> examples;
    Kyokumen position = Kyokumen::startPosition();
    for (int ply = 1; ply < std::ssize(game.moves); ++ply) {
        const Te& last = game.moves[ply - 1];
        position.Move((ply - 1) % 2, last);
        // The move is already on the board here, so skipping a position does not disturb the ones
        // after it.
        if (changesMaterial(last) || changesMaterial(game.moves[ply]) || position.inCheck(ply % 2)) continue;
        examples.push_back(exampleOf(position));
    }

    float chance = game.winner ? static_cast<float>(*game.winner == 0) : 0.5f;
    for (auto example = examples.rbegin(); example != examples.rend(); ++example) {
        example->target = chance;
        // Nine tenths of the target pass to the position before, and one tenth is its own
        // prediction. If side 0 won and the last quiet position predicts 0.6, that one gets 1 and
        // the one before it 0.96.
        chance = std::lerp(example->predict(weights), chance, outcomeMemory);
    }
    return examples;
}

std::vector<Example> bookExamples(std::span<const BookPosition> book) {
    std::vector<Example> examples;
    for (const BookPosition& position : book) {
        std::vector<Te> chosen;
        std::vector<Te> passedOver;
        for (const Te& te : position.kyokumen.legalMoves(position.sengo)) {
            // preferenceOf leaves material out of the score, so a capture or promotion could not
            // be compared fairly.
            if (te.isDrop() || changesMaterial(position.kyokumen.playable(te))) continue;
            const bool inBook = std::ranges::find(position.moves, te, &BookMove::move) != position.moves.end();
            (inBook ? chosen : passedOver).push_back(te);
        }
        for (const Te& better : chosen) {
            // Two book moves against thirty others make sixty examples; if either list is empty,
            // the position gives none.
            for (const Te& worse : passedOver) examples.push_back(preferenceOf(position, better, worse));
        }
    }
    return examples;
}
