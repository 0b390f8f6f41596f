#pragma once

#include <string>

#include "runtime/component.h"
#include "shell/scene_name.h"

/// Changes the scene behind a fade to black and back. It lives for the whole run; without one, scenes load at once.
/// A request made while a change is under way is dropped.
class SceneChanger : public Component {
public:
    static constexpr float defaultFadeTime = 0.2f;

    static inline Weak<SceneChanger> instance;
    /// While set, the next scene appears without a fade-in. Every accepted request clears it.
    static inline bool FadeOffFlg = false;
    /// Where `BackScene` leads.
    static inline std::string oldScaneName;

    /// Only these two remember the current scene as the back target, and do so even when the request is dropped.
    static void SceneChangeStart(const std::string& sceneName);
    static void SceneChangeStart(SceneName scene) { SceneChangeStart(toString(scene)); }

    static void SceneChangeStart(const std::string& sceneName, float fadeTime);
    static void SceneChangeStart(SceneName scene, float fadeTime) { SceneChangeStart(toString(scene), fadeTime); }
    static void SceneChangeStart(int sceneNum);

    /// Goes to the back target, and makes `nowSceneName` the new one.
    static void BackScene(const std::string& nowSceneName);

    /// Loads the current scene again, without fades.
    static void reloadAtOnce();

    /// From an accepted request until its scene has loaded. Ask before changing what the next screen is handed.
    static bool changing();

protected:
    void onWake() override;
    void onStart() override { registerChanger(); }
    void onSceneLoaded() override { registerChanger(); }
    void onUpdate() override;

private:
    template <class Scene>
    static void request(const Scene& scene, float fadeTime);
    void registerChanger();

    bool sceneChangePush = false;  ///< A change is under way.
    bool sceneChangeOk = false;    ///< Its fade-out has ended.
    bool sceneNextFlg = false;     ///< Its scene has been let in.
};
