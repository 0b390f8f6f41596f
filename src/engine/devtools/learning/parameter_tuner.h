#pragma once

#include <optional>
#include <vector>

#include "engine/ai/neighbor_holder.h"
#include "engine/devtools/learning/ai_for_learning.h"
#include "runtime/singleton.h"
#include "runtime/weak.h"

/// Trains a learning player on the scene's game collection: the move played most often in a position, the teacher
/// move, should leave the opponent's best reply worse off than any other move does.
class ParameterTuner : public SingletonActor<ParameterTuner> {
public:
    /// Binds the player and configures it.
    void Init(AIforLearning& player);

    /// One pass, all in the routine's first step: it walks one random line of the collection, gathers the gradient of
    /// the comparisons along it, and moves every weight by step size `alpha` with decay `lambda`.
    Routine StartTuning(float alpha, float lambda);

    /// The logistic function with the gain `sigCoef`.
    float T(float x) const;
    /// Its slope, without the gain.
    float Sigmoid(float x) const { return T(x) * (1 - T(x)); }

    Weak<AIforLearning> ai;
    float sigCoef = 0.0274f;

protected:
    void onStart() override;

private:
    /// A move of side 0 followed by the best reply.
    struct Exchange {
        Kyokumen position;
        float score;  ///< For side 1.
    };

    void dfs(int depth);
    void compareWithTeacher(const Te& teacher, const std::vector<Te>& moves);
    /// Nothing when the move leaves no reply.
    std::optional<Exchange> exchangeAfter(const Te& move);
    /// Takes `sign` times `sigmoidValue` times the slope of the position's layout score off the accumulators.
    void UpdateDiffTable(const Kyokumen& position, float sigmoidValue, int sign);

    Weak<NeighborHolder> neighborHolder;
    Kyokumen k;  ///< Turned after every move, so that side 0 is always to move.
    std::vector<float> KPdv;
    std::vector<float> KKPdv;
};
