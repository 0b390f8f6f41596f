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
    /// For a caller that waits on the write. `takenBack`: the change was undone, so nothing was paid or changed.
    static void tell(Preferences::SaveResult result, bool takenBack);
    /// From here on the player is also told of the changes that failing writes hold, whoever asked for the writes:
    /// once until a write succeeds again, that what they did is kept while the game runs and saved once the disk takes
    /// it, and then that it is saved.
    static void listen();

private:
    static inline Weak<SaveFailureNotice> instance;

    static void show(Preferences::SaveResult result, bool takenBack);

    Dialog dialog{*this, "saveFailedDialog", "dialogs/SaveFailed.qml"};
    /// The keys of the texts of its title and of why.
    Property<std::string> title{dialog, "title"};
    Property<std::string> reason{dialog, "reason"};
    Property<bool> takenBack{dialog, "takenBack"};
    Property<bool> keptUntilSaved{dialog, "keptUntilSaved"};
    /// Closing the notice, as after making room on the disk, tries a held change again at once.
    DismissButton close{dialog, "Close", [this] { dismiss(); }};

    void dismiss();
};
