/*
 * Keeps one shared object across scenes and prepares what it holds: `onStart` builds the stage
 * manager, applies the sleep setting and starts loading the opening book in a coroutine. The label
 * functions need no instance; they copy the table that fits the current language.
 */
#include "shell/shogi_singleton.h"

#include "engine/book/opening_book_manager.h"
#include "runtime/application.h"
#include "runtime/entity.h"
#include "runtime/log.h"
#include "shell/language.h"

namespace {
template <class Labels>
std::vector<std::string> inCurrentLanguage(const Labels& japanese, const Labels& english, const Labels& chinese) {
    // `NowLanguage` picks by position: 0 Japanese, 1 English, 2 Chinese; any other value makes
    // `at` throw. The array of pointers is temporary, but the reference is to the table itself and
    // stays valid.
    const Labels& labels = *std::array{&japanese, &english, &chinese}.at(Language::NowLanguage);
    return {labels.begin(), labels.end()};
}
}  // namespace

// An entry's position is the level, with the beginner level at 0 and level 13 at 13, so the three
// tables must keep the same order. A table with too few entries still compiles, but ends in null
// pointers, from which no string can be made.
const ShogiSingleton::LevelLabels ShogiSingleton::playerStrings{
    "レベル入門", "レベル1", "レベル2", "レベル3",  "レベル4",  "レベル5",  "レベル6",
    "レベル7",    "レベル8", "レベル9", "レベル10", "レベル11", "レベル12", "レベル13"};
const ShogiSingleton::LevelLabels ShogiSingleton::enplayerStrings{
    "Beginner", "Level 1", "Level 2", "Level 3",  "Level 4",  "Level 5",  "Level 6",
    "Level 7",  "Level 8", "Level 9", "Level 10", "Level 11", "Level 12", "Level 13"};
const ShogiSingleton::LevelLabels ShogiSingleton::cnplayerStrings{"等級簡介", "等級1",  "等級2",  "等級3", "等級4",
                                                                  "等級5",    "等級6",  "等級7",  "等級8", "等級9",
                                                                  "等級10",   "等級11", "等級12", "等級13"};

const ShogiSingleton::TacticsLabels ShogiSingleton::cpuTacticsStrings{"居飛車", "居飛車穴熊"};
const ShogiSingleton::TacticsLabels ShogiSingleton::encpuTacticsStrings{"Static Rook", "Static Rook Bear-in-the-hole"};
const ShogiSingleton::TacticsLabels ShogiSingleton::cncpuTacticsStrings{"保持车", "保持车獾"};

std::vector<std::string> ShogiSingleton::levelLabels() {
    return inCurrentLanguage(playerStrings, enplayerStrings, cnplayerStrings);
}

std::vector<std::string> ShogiSingleton::tacticsLabels() {
    return inCurrentLanguage(cpuTacticsStrings, encpuTacticsStrings, cncpuTacticsStrings);
}

void ShogiSingleton::SleepSetting(bool notSleep) {
    Application::sleepTimeout = notSleep ? Application::neverSleep : Application::systemSleepSetting;
}

void ShogiSingleton::onWake() {
    // A second object removes itself and returns before it can take over `instance`.
    if (instance) {
        entity().destroy();
        return;
    }
    instance = this;
    entity().keepAcrossScenes();
}

void ShogiSingleton::onStart() {
    // Until this line runs the pointer is null, which `StageProgress` takes as having no upper
    // bound on cleared stages.
    stageManager = std::make_unique<StageManager>();
    SleepSetting(GameSetting::notSleep);
    startRoutine(JousekiDataLoad());
}

Routine ShogiSingleton::JousekiDataLoad() {
    co_await OpeningBookManager::load(jousekiData);
    // Set only after the awaited load has come back, so until then the book must not be taken as
    // loaded.
    jousekiLoaded = true;
    Debug::Log("ロード完了");
}
