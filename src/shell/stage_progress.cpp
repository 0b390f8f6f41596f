#include "shell/stage_progress.h"

#include "runtime/preferences.h"

int StageProgress::StageClear(Difficulty difficulty) {
    return Preferences::getInt(KeyString(difficulty));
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
