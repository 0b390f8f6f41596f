#include "app/scenes/scenes.h"

Scenes replayScenes() {
    return {};
}
