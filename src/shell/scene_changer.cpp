/*
 * Carries a scene change through its steps: `request` loads the scene held back and starts the
 * fade-out, whose callback sets `sceneChangeOk`. The next `onUpdate` lets the scene in, and once
 * it has loaded `registerChanger` clears the flags and fades in, unless `FadeOffFlg` is set.
 */
#include "shell/scene_changer.h"

#include <utility>

#include "runtime/log.h"
#include "runtime/world.h"
#include "shell/screen_fade_manager.h"

namespace {

constexpr Color black{0, 0, 0, 1};

void logFadeEnd() {
    Debug::Log("フェードイン完了");
}

}  // namespace

template <class Scene>
void SceneChanger::request(const Scene& scene, float fadeTime) {
    if (!instance) {
        World::loadScene(scene);
        return;
    }
    // A load that is turned down returns before any flag is set, so the screen does not go black
    // for a scene that will not come.
    if (instance->sceneChangePush || !World::loadScene(scene, World::Activation::Held)) return;

    FadeOffFlg = false;
    instance->sceneChangePush = true;
    ScreenFadeManager::Instance().FadeOut(fadeTime, black, instance->guarded([] {
        logFadeEnd();
        instance->sceneChangeOk = true;
    }));
}

void SceneChanger::SceneChangeStart(const std::string& sceneName) {
    // In this order, because the name asked for may be the back target itself.
    request(sceneName, defaultFadeTime);
    oldScaneName = World::sceneName();
}

void SceneChanger::SceneChangeStart(const std::string& sceneName, float fadeTime) {
    request(sceneName, fadeTime);
}

void SceneChanger::SceneChangeStart(int sceneNum) {
    request(sceneNum, defaultFadeTime);
}

void SceneChanger::BackScene(const std::string& nowSceneName) {
    // With A as the back target, a call with B asks for A and leaves B as the target, even when
    // the request is dropped.
    request(std::exchange(oldScaneName, nowSceneName), defaultFadeTime);
}

void SceneChanger::reloadAtOnce() {
    World::loadScene(World::sceneName());
    FadeOffFlg = true;
}

bool SceneChanger::changing() {
    return World::loadPending();
}

void SceneChanger::onWake() {
    if (instance && instance != this) {
        entity().destroy();
    } else {
        entity().keepAcrossScenes();
    }
}

void SceneChanger::onUpdate() {
    if (sceneChangeOk && !std::exchange(sceneNextFlg, true)) World::allowActivation();
}

void SceneChanger::registerChanger() {
    // Read before `instance` is set: at the first registration it is still empty, so the first
    // scene gets no fade-in.
    const bool fadeIn = instance && !FadeOffFlg;
    instance = this;
    sceneChangePush = sceneChangeOk = sceneNextFlg = false;
    if (fadeIn) ScreenFadeManager::Instance().FadeIn(defaultFadeTime, black, logFadeEnd);
    FadeOffFlg = true;
}
