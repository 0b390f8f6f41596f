#pragma once

#include <string>

#include "runtime/component.h"
#include "runtime/preferences.h"
#include "runtime/ui/dialog.h"
#include "util/ui/dismiss_button.h"

/// Tells the player that a change that they asked for could not be saved, and why. One serves every scene: it is
/// made when first needed and outlasts scene changes, and its dialog comes over whatever the screen shows.
class SaveFailureNotice : public Component {
public:
    /// `takenBack`: the change was undone, so nothing was paid or changed.
    static void tell(Preferences::SaveResult result, bool takenBack);

private:
    static inline Weak<SaveFailureNotice> instance;

    Dialog dialog{*this, "saveFailedDialog", "dialogs/SaveFailed.qml"};
    /// The key of the text that says why.
    Property<std::string> reason{dialog, "reason"};
    Property<bool> takenBack{dialog, "takenBack"};
    DismissButton close{dialog};
};
