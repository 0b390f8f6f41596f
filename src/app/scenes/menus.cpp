#include "app/scenes/scenes.h"
#include "shell/scene_changer.h"
#include "shell/shogi_singleton.h"
#include "shell/sound_manager.h"

namespace {

void buildStart() {
    World::add<ShogiSingleton>();
    World::add<SoundManager>();
    World::add<SceneChanger>().callAfter(0.1, [] { SceneChanger::SceneChangeStart(SceneName::Title); });
}

void buildTitle() {
    World::add<BGMCaller>();
}

}  // namespace

Scenes menuScenes() {
    return {
        {"Main", "scenes/Start.qml", buildStart},
        {"Title", "scenes/Title.qml", buildTitle},
    };
}
