#include "app/scenes/scenes.h"

Scenes gameScenes() {
    return {};
}
