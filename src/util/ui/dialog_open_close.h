#pragma once

#include "runtime/routine.h"
#include "runtime/ui/dialog.h"

/// Lets a dialog play its close animation before it is hidden. Declare it after the dialog.
/// Showing the dialog by any means starts over.
class DialogOpenClose : public Trackable {
public:
    /// `fast` plays both animations at one and a half times their speed.
    explicit DialogOpenClose(Dialog& dialog, bool fast = false);

    void Open() { dialog_.show(); }
    /// Sets `Dialog::closing` and hides the dialog when the animation has run. Further requests are ignored.
    void End();
    void Close() { End(); }
    void Tap() { End(); }

private:
    /// How long opening and closing take. The view reads it from the dialog.
    Property<double> animationSeconds;
    Dialog& dialog_;
    RoutineHandle closeTimer;
};
