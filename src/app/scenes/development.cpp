/*
 * Pairs two scene names with their QML files and builders. Nothing is made when the list is; a
 * builder adds its components only when the scene's build is called.
 */
#include "app/scenes/scenes.h"
#include "engine/devtools/checkmate_analyze_tester.h"
#include "engine/devtools/learning/learning_manager.h"
#include "shell/title_returner.h"

namespace {

void buildLearning() {
    World::add<ZobristHashKeyGen>();
    World::add<NeighborHolder>();
    World::add<ParameterTuner>();
    // The inner add runs first, as its result is the manager's argument.
    World::add<LearningManager>(World::add<AIforLearning>());
    World::add<TitleReturner>();
}

void buildCheckmateAnalyze() {
    World::add<CheckmateAnalyzeTester>();
    World::add<TitleReturner>();
}

}  // namespace

Scenes developmentScenes() {
    return {
        {"Learning", "scenes/Learning.qml", buildLearning},
        {"CheckmateAnalyze", "scenes/CheckmateAnalyze.qml", buildCheckmateAnalyze},
    };
}
