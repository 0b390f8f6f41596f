#include "app/scenes/scenes.h"

Scenes problemScenes() {
    return {};
}
