#include "util/timing/routine_custom.h"

#include "runtime/world.h"

namespace Quill::RoutineCustom {

namespace {
Routine atEndOfFrame(Action action) {
    co_await endOfFrame();
    if (action) action();
}
}  // namespace

Component& Target() {
    static Weak<Component> host;
    if (!host) {
        host = &World::addNamed<Component>("Routine");
        host->entity().keepAcrossScenes();
    }
    return *host;
}

void WaitForSeconds(Action action, double duration) {
    Target().callAfter(duration, std::move(action));
}

void WaitForEndOfFrame(Action action) {
    Target().startRoutine(atEndOfFrame(std::move(action)));
}

void WaitForFixedUpdate(Action action) {
    WaitForSeconds(std::move(action));
}

}  // namespace Quill::RoutineCustom
