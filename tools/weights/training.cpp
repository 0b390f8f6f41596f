/*
 * Trains in alternation: fitting draws random examples to move the model's weights, and the
 * resulting table then plays itself to yield more examples. The book's examples stay fixed while
 * those from games pile up over the rounds, and one model carries on through every fit. The
 * command wraps this with loading the opening book beforehand and writing the table out
 * afterwards.
 */
#include "tools/weights/training.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <ostream>
#include <vector>

#include "engine/ai/parameter_file_handler.h"
#include "engine/book/opening_book_manager.h"
#include "engine/devtools/self_play.h"
#include "runtime/files.h"
#include "runtime/random.h"
#include "tools/parallel.h"
#include "tools/weights/examples.h"
#include "tools/weights/king_exposure.h"
#include "tools/weights/kp_model.h"

namespace {

/// Examples of one kind, and how much each counts against the prior.
struct Lesson {
    float importance;
    std::vector<Example> examples;

    /// Estimates the gradient over all examples from a random sample.
    void addGradient(std::span<const float> weights, std::span<float> gradient) const {
        // Draws may repeat, even when the sample is as large as the set. The share makes up for
        // what is left out: 32,000 examples give 16,000 draws at twice the importance. With no
        // examples the loop, and so the division, is skipped.
        constexpr int maxSample = 16'000;
        const int count = static_cast<int>(examples.size());
        const int sample = std::min(count, maxSample);
        for (int i = 0; i < sample; ++i) {
            const float share = importance * static_cast<float>(count) / static_cast<float>(sample);
            examples[Random::range(0, count)].addGradient(weights, share, gradient);
        }
    }
};

void fit(KpModel& model, const Lesson& book, const Lesson& outcomes, int steps) {
    constexpr float firstStepSize = 2;
    for (int step = 0; step < steps; ++step) {
        const std::vector<float> weights = model.weights();
        std::vector<float> gradient(kpSize);
        book.addGradient(weights, gradient);
        outcomes.addGradient(weights, gradient);
        // The step shrinks linearly to damp the sampling noise: over 200 steps it goes from 2 down
        // to 0.01.
        model.descend(gradient, firstStepSize * static_cast<float>(steps - step) / static_cast<float>(steps));
    }
}

}  // namespace

std::unique_ptr<KpTable> trainWeights(const TrainingPlan& plan, std::span<const BookPosition> book) {
    const Lesson bookMoves{0.3f, bookExamples(book)};
    Lesson outcomes{3};
    KpModel model;
    auto table = std::make_unique<KpTable>();
    const auto refit = [&] {
        fit(model, bookMoves, outcomes, plan.stepsPerFit);
        model.writeTo(*table);
    };

    // Must precede the first fit, which already draws samples.
    Random::seed(plan.seed);
    refit();
    for (int round = 1; round <= plan.rounds; ++round) {
        const Contestant player{PlayerType::Cpu4, table.get()};
        const std::vector<float> weights = model.weights();
        const std::uint64_t firstSeed = Random::bits();
        // One slot per game lets the games run in parallel without a lock, and keeps the examples
        // in game order whichever finishes first.
        std::vector<std::vector<Example>> examplesOf(plan.gamesPerRound);
        parallelFor(plan.gamesPerRound, "games of round " + std::to_string(round), [&](int game) {
            examplesOf[game] = outcomeExamples(playGameFromBook(player, player, firstSeed + game), weights);
        });
        for (auto& examples : examplesOf) std::ranges::move(examples, std::back_inserter(outcomes.examples));
        refit();
    }
    // Goes into the table alone, after the last refit, so neither the model nor the games played
    // here see it.
    chargeKingExposure(*table);
    return table;
}

void runTrainWeights(const Invocation& call) {
    TrainingPlan plan;
    if (!call.arguments.empty()) plan.seed = parseNumber(call.arguments[0], "SEED", 0, std::numeric_limits<int>::max());

    OpeningBookManager::loadNow(JousekiData::shipped());
    const auto table = trainWeights(plan, bookPositionsOf(shippedOpenings()));

    const auto file = Files::asset(KP::assetName);
    ParameterFileHandler writer("");
    writer.ConfigureForOutput(file);
    for (const int weight : *table) writer.OutputValue(weight);
    if (!writer.FinishOutput()) throw CommandError("the weights are lost");
    call.out << "wrote " << file.string() << '\n';
}
