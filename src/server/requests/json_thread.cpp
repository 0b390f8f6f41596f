/*
 * Makes a named component on first use, marks its entity to outlast scenes, and reuses it while
 * the weak reference holds.
 */
#include "server/requests/json_thread.h"

#include "runtime/world.h"

namespace QB::Json {

JsonThread& JsonThread::obtain(Weak<JsonThread>& host) {
    if (!host) {
        host = &World::addNamed<JsonThread>("Json Thread");
        host->entity().keepAcrossScenes();
    }
    return *host;
}

}  // namespace QB::Json
