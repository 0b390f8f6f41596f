#include "util/ui/dialog_open_close.h"

#include "runtime/world.h"

namespace {
constexpr double closeSeconds = 0.5;
constexpr double fastSpeed = 1.5;
}  // namespace

DialogOpenClose::DialogOpenClose(Dialog& dialog, bool playFast) : fast(dialog, "fast", playFast), dialog_(dialog) {
    dialog.onHidden += guarded([this] { closeTimer.stop(); });
}

void DialogOpenClose::End() {
    if (!dialog_.visible() || dialog_.closing) return;
    dialog_.closing = true;
    closeTimer = World::callAfter(fast ? closeSeconds / fastSpeed : closeSeconds, guarded([this] { dialog_.hide(); }));
}
