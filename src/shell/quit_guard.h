#pragma once

#include <string>

#include "runtime/component.h"
#include "runtime/preferences.h"
#include "runtime/ui/dialog.h"
#include "util/ui/dismiss_button.h"

/// The way out of the game while a change waits to be written: it is tried once more, and when it still cannot be
/// saved the player is told so before the game ends, and chooses between quitting without it and going back to the
/// game, as to make room on the disk. One serves every scene, made when first needed.
class QuitGuard : public Component {
public:
    /// Whether the game may end now: nothing waits to be written, the last try took it, or the player has chosen to
    /// quit without it. Otherwise the player is asked, and their choice to quit requests the quit.
    static bool mayQuit();
    /// Quits, as the title's quit does, once `mayQuit`.
    static void quit();

private:
    static inline Weak<QuitGuard> instance;

    Dialog dialog{*this, "quitUnsavedDialog", "dialogs/QuitUnsaved.qml"};
    /// The key of the text of why the change could not be saved.
    Property<std::string> reason{dialog, "reason"};
    Button quitAnyway{dialog, "QuitAnyway", [] { leaveWithout(); }};
    DismissButton stay{dialog, "Stay"};

    /// Requests the quit, which `mayQuit` lets through from then on.
    static void leaveWithout();
};
