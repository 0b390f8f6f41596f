/*
 * Shows and hides a single cover, created at first opening and kept across scenes.
 */
#include "shell/loading.h"

#include "runtime/world.h"

void Loading::Open() {
    if (!instance) {
        instance = &World::add<Loading>();
        instance->entity().keepAcrossScenes();
    }
    instance->loadingObject.show();
}

void Loading::Close() {
    if (instance) instance->loadingObject.hide();
}
