#include "app/scenes/scenes.h"

Scenes postedScenes() {
    return {};
}
