#pragma once

#include <functional>
#include <optional>

#include "runtime/component.h"

namespace Quill {

/// Drives a value along a curve for a fixed time.
class AnimationCurveCustom : public Component {
public:
    using Callback = std::function<void(float)>;

    /// Starts from time 0, for which `update` is called at once.
    void Play(Callback update, Callback finished) {
        updateEvent = std::move(update);
        finishEvent = std::move(finished);
        DeltaTime = 0.f;
        if (animationCurve) report(updateEvent, animationCurve(0));
    }

    /// From seconds to the value.
    std::function<float(float)> animationCurve;
    /// `x` is when the run ends, and `y` what the finish callback gets.
    Vec2 finish;
    /// The seconds played. Clearing it stops the run without the finish callback; setting it goes on from there.
    std::optional<float> DeltaTime;

protected:
    void onUpdate() override {
        if (!DeltaTime || !animationCurve) return;
        const float time = *DeltaTime += Time::deltaTime;
        report(updateEvent, animationCurve(time));
        if (time < finish.x) return;
        DeltaTime.reset();
        report(finishEvent, finish.y);
    }

private:
    /// Takes a copy, because the callback may start another run.
    static void report(Callback callback, float value) {
        if (callback) callback(value);
    }

    Callback updateEvent, finishEvent;
};

}  // namespace Quill
