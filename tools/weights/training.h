#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/ai/kp.h"
#include "tools/book/openings.h"
#include "tools/commands.h"

struct TrainingPlan {
    std::uint64_t seed = 1;
    int rounds = 4;
    int gamesPerRound = 3000;
    int stepsPerFit = 200;
};

/// Fits the weights to the moves of `book`; then, each round, plays games with them and fits them to the book and to
/// the outcomes of all games so far. Last it charges for an exposed king. The opening book must be loaded.
std::unique_ptr<KpTable> trainWeights(const TrainingPlan& plan, std::span<const BookPosition> book);

/// `train-weights [SEED]`: rewrites the shipped weights.
void runTrainWeights(const Invocation& call);
