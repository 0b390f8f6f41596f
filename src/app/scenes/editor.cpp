#include "app/scenes/scenes.h"

Scenes editorScenes() {
    return {};
}
