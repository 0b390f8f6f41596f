#include "app/scenes/scenes.h"

Scenes developmentScenes() {
    return {};
}
