#include "app/scenes/scenes.h"

Scenes settingScenes() {
    return {};
}
