#pragma once

#include "runtime/component.h"
#include "runtime/ui/dialog.h"

/// Draws a colour over the whole screen and fades it. It is made at first use and goes with its scene.
class ScreenFadeManager : public Component {
public:
    using OnComplete = Action;

    static ScreenFadeManager& Instance();

    /// From `color` to nothing. Taps go through. A fade stops the one before, whose callback is then never called;
    /// one of no length calls back before it returns.
    void FadeIn(float time, Color color, OnComplete callBack = {});
    /// From nothing to `color`. Taps are swallowed.
    void FadeOut(float time, Color color, OnComplete callBack = {});

    bool isFadeAction = false;

protected:
    void onWake() override;

private:
    void StartSequence(float time, Color color, bool covering, OnComplete callBack);
    Routine FadeUpdate(float time, Color color, bool covering, OnComplete callBack);

    static inline Weak<ScreenFadeManager> mInstance;

    Overlay veil{*this, "screenFade", "shell/Fade.qml", Layer::Fade};
    Property<Color> now{veil, "now", Color{0, 0, 0, 0}};
    Property<bool> swallowsTaps{veil, "swallowsTaps"};
    RoutineHandle sequence;
};
