#pragma once

#include "engine/devtools/learning/ai_for_learning.h"
#include "engine/devtools/learning/parameter_tuner.h"
#include "runtime/singleton.h"
#include "runtime/ui/widgets.h"
#include "runtime/weak.h"

/// Drives the training scene: tuning passes without end, and the weight files after every twentieth.
/// Add it after the tuner, which must have started first.
class LearningManager : public SingletonActor<LearningManager> {
public:
    explicit LearningManager(AIforLearning& player) : ai(&player) {}

protected:
    void onStart() override;

private:
    Routine train();
    void writeWeights(int passCount);

    Weak<AIforLearning> ai;
    Weak<ParameterTuner> tuner;

    Label passes{*this, "passes"};
    /// Where the weights were last written, or why they were not.
    Label status{*this, "status"};
};
