#pragma once

#include <span>
#include <vector>

#include "engine/ai/kp.h"
#include "engine/devtools/self_play.h"
#include "tools/book/openings.h"

/// A score that is linear in the KP weights, and the chance that it ought to stand for.
struct Example {
    std::vector<int> added;
    std::vector<int> subtracted;
    float constant = 0;
    /// The score at which the odds are e to 1.
    float scale = 1;
    float target = 0;

    /// The logistic function of the score.
    float predict(std::span<const float> weights) const;
    /// Adds the slope of the cross-entropy loss, times `importance`, for each weight.
    void addGradient(std::span<const float> weights, float importance, std::span<float> gradient) const;
};

/// The quiet positions of a game, each with side 0's chance of winning. That chance blends the result with what
/// `weights` make of the positions that followed, which is far less noisy than the result alone.
std::vector<Example> outcomeExamples(const SelfPlayGame& game, std::span<const float> weights);

/// For each quiet book move and each quiet move that the book passes over: the book's should score higher.
std::vector<Example> bookExamples(std::span<const BookPosition> book);
