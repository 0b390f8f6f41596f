/*
 * Trains the weights in an endless routine: a tuning pass, a progress update, now and then a write
 * of both tables, and a pause. It starts only when both the tuner and the player are there.
 */
#include "engine/devtools/learning/learning_manager.h"

#include <string>

#include "runtime/log.h"

namespace {

constexpr float stepSize = 0.7f;
constexpr float weightDecay = 0.000625f;
constexpr int passesPerOutput = 20;
constexpr double pauseSeconds = 2;

}  // namespace

void LearningManager::onStart() {
    tuner = ParameterTuner::Instance();
    if (!tuner || !ai) return;
    tuner->Init(*ai);
    startRoutine(train());
}

Routine LearningManager::train() {
    // Both are tested again before each pass, since the routine is suspended in between. Counting
    // from 1 puts the first write after pass 20.
    for (int passCount = 1; tuner && ai; ++passCount) {
        co_await tuner->StartTuning(stepSize, weightDecay);
        passes.text = std::to_string(passCount);
        if (passCount % passesPerOutput == 0) writeWeights(passCount);
        co_await seconds(pauseSeconds);
    }
}

void LearningManager::writeWeights(int passCount) {
    // When the KP file fails, the KKP file is not tried.
    const bool written = ai->OutputKPValues() && ai->OutputKKPValues();
    const std::string line = "loopCnt: " + std::to_string(passCount);
    status.text = (written ? line + "\n" : "Cannot write to ") + ai->outputFolder.string();
    SystemLog::write(line);
}
