/*
 * Writes the next problem into static fields, then starts the change to the screen that shows it.
 * Numbered stages come from the catalogue's current table and share one check, while the tutorial
 * brings its own data and a number outside that range.
 */
#include "shell/handover.h"

#include "engine/core/move_string.h"
#include "runtime/random.h"
#include "shell/scene_changer.h"
#include "shell/shogi_singleton.h"

namespace {

StageManager& catalogue() {
    return *ShogiSingleton::instance->stageManager;
}

bool handOverStage(int stageNumber, bool random) {
    // Tested before any field is written, so a refusal leaves the earlier problem whole; stage 1
    // then reads index 0.
    if (SceneChanger::changing() || stageNumber < 1 || stageNumber > catalogue().STAGE_MAX()) return false;
    ProblemHandover::handOver(catalogue().stageData[stageNumber - 1], stageNumber);
    ProblemHandover::RandomModeFlg = random;
    return true;
}

}  // namespace

void ProblemHandover::handOver(const TumeshogiData& problem, int stageNumber) {
    tumeshogiData = problem;
    kifuData = KifuData();
    // Moves that cannot be parsed become an empty list.
    kifuData.kifu = MoveString::StringToKifu(problem.kifu).value_or(std::vector<Te>());
    StageNumber = stageNumber;
    Tutorial = stageNumber == tutorialStage;
}

void ProblemHandover::openStage(int stageNumber) {
    if (handOverStage(stageNumber, false)) SceneChanger::SceneChangeStart(SceneName::TumeshogiGame);
}

void ProblemHandover::openStage(int stageNumber, float fadeTime) {
    if (handOverStage(stageNumber, false)) SceneChanger::SceneChangeStart(SceneName::TumeshogiGame, fadeTime);
}

void ProblemHandover::openTutorial() {
    if (SceneChanger::changing()) return;
    handOver(StageManager::GetTutorialTumeshogiData(), tutorialStage);
    RandomModeFlg = false;
    SceneChanger::SceneChangeStart(SceneName::TumeshogiGame);
}

void ProblemHandover::openRandomStage() {
    if (SceneChanger::changing()) return;
    // The table is swapped before the draw because `handOverStage` indexes whichever one is
    // current, and it stays swapped afterwards.
    catalogue().stageData = catalogue().stageDataEasy;
    const int stageNumber = Random::range(0, catalogue().STAGE_MAX()) + 1;
    if (handOverStage(stageNumber, true)) SceneChanger::SceneChangeStart(SceneName::TumeshogiGame);
}

void ProblemHandover::RandomModeInitialize() {
    RandomModeFlg = true;
    RandomModeClearCount = RandomModePlayCount = 0;
    RandomModeTimer = RandomModeTimeMax;
}
