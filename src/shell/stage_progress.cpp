#include "shell/stage_progress.h"

#include <algorithm>
#include <limits>

#include "runtime/preferences.h"
#include "shell/shogi_singleton.h"

namespace {

/// No more stages can have been cleared than the table holds; before the catalogue is read there is no bound.
int stageCount(Difficulty difficulty) {
    const ShogiSingleton* shared = ShogiSingleton::instance;
    if (!shared || !shared->stageManager) return std::numeric_limits<int>::max();
    return static_cast<int>(shared->stageManager->GetStageDirect(difficulty).size());
}

}  // namespace

int StageProgress::StageClear(Difficulty difficulty) {
    return std::clamp(Preferences::getInt(KeyString(difficulty)), 0, stageCount(difficulty));
}

void StageProgress::setStageClear(int stage) {
    if (stage <= StageClear()) return;
    Preferences::setInt(KeyString(), stage);
    Preferences::save();
}

std::string StageProgress::KeyString(Difficulty difficulty) {
    const std::string name(difficultyName(difficulty));
    return name == difficultyName(Difficulty::Easy) ? "StageClear" : "StageClear" + name;
}
