/*
 * Both kinds of fade go through `StartSequence`, which stops the running fade and starts
 * `FadeUpdate`, a coroutine that sets the veil's colour once a frame and calls back at the end.
 */
#include "shell/screen_fade_manager.h"

#include <algorithm>

#include "runtime/log.h"
#include "runtime/world.h"

ScreenFadeManager& ScreenFadeManager::Instance() {
    if (!mInstance) mInstance = &World::add<ScreenFadeManager>();
    return *mInstance;
}

void ScreenFadeManager::onWake() {
    Debug::Log("Create Singleton Instance.");
}

void ScreenFadeManager::FadeIn(float time, Color color, OnComplete callBack) {
    StartSequence(time, color, false, std::move(callBack));
}

void ScreenFadeManager::FadeOut(float time, Color color, OnComplete callBack) {
    StartSequence(time, color, true, std::move(callBack));
}

void ScreenFadeManager::StartSequence(float time, Color color, bool covering, OnComplete callBack) {
    sequence.stop();
    // Set before the routine starts, because a fade of no length clears it again inside
    // `startRoutine`.
    isFadeAction = true;
    swallowsTaps = covering;
    const RoutineHandle started = startRoutine(FadeUpdate(time, color, covering, std::move(callBack)));
    // A fade that has already ended may have started the next one from its callback.
    if (started.running()) sequence = started;
}

Routine ScreenFadeManager::FadeUpdate(float time, Color color, bool covering, OnComplete callBack) {
    const auto draw = [&](float progress) {
        // At progress 0.25 a colour of alpha 1 is drawn with 0.25 when covering and 0.75 when
        // uncovering.
        now = Color{color.r, color.g, color.b, color.a * (covering ? progress : 1 - progress)};
        veil.setVisible(now->a > 0);
    };
    // With a time of 0 the loop is skipped, so nothing is divided by zero and no frame is waited
    // for.
    for (float elapsed = 0; elapsed < time;) {
        elapsed += Time::deltaTime;
        draw(std::min(elapsed / time, 1.f));
        co_await nextFrame();
    }
    // Cleared before the callback, which may start another fade and set it again.
    isFadeAction = false;
    draw(1);
    if (callBack) callBack();
}
