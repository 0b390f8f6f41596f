/*
 * Joins the scene lists of all areas into one and wraps each builder, so that the common
 * components are added before the scene's own.
 */
#include "app/scenes/scenes.h"

#include "ads/rewards/login_timer.h"
#include "server/requests/json_manager.h"
#include "shell/font_manager.h"
#include "util/escape_manager.h"

namespace {

void addCommonComponents() {
    World::add<Quill::JsonManager>();
    World::add<EscapeManager>();
    World::add<FontManager>();
    World::add<LoginTimer>();
}

}  // namespace

Scenes allScenes() {
    Scenes scenes;
    for (const auto area : {menuScenes, settingScenes, problemScenes, gameScenes, replayScenes, editorScenes,
                            postedScenes, developmentScenes}) {
        for (SceneDefinition& scene : area()) {
            // The capture moves the old builder out before the assignment replaces it, so the
            // wrapper calls that one and not itself.
            scene.build = [addOwnComponents = std::move(scene.build)] {
                addCommonComponents();
                addOwnComponents();
            };
            scenes.push_back(std::move(scene));
        }
    }
    return scenes;
}
