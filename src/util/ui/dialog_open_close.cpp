/*
 * Closes a dialog in two steps: End marks it as closing and starts a timer that hides it, and
 * hiding it by whatever means stops that timer.
 */
#include "util/ui/dialog_open_close.h"

#include "runtime/world.h"

namespace {
constexpr double closeSeconds = 0.5;
constexpr double fastSpeed = 1.5;
}  // namespace

DialogOpenClose::DialogOpenClose(Dialog& dialog, bool fast)
    : animationSeconds(dialog, "animationSeconds", closeSeconds / (fast ? fastSpeed : 1)), dialog_(dialog) {
    dialog.onHidden += guarded([this] { closeTimer.stop(); });
}

void DialogOpenClose::End() {
    if (!dialog_.visible() || dialog_.closing) return;
    dialog_.closing = true;
    closeTimer = World::callAfter(animationSeconds, guarded([this] { dialog_.hide(); }));
}
