#pragma once

#include <string>

#include "runtime/component.h"
#include "runtime/ui/dialog.h"
#include "util/ui/dismiss_button.h"

/// Tells the player what the server said of their account, each once a run, over whatever screen is open after the
/// splash: that it refused the secret that the device keeps, so it takes no change of the player's from it, whichever
/// request met that first; and that it no longer knew the device's account, so a new one was made in its place.
class AccountNotice : public Component {
public:
    /// Set by start-up, which may hear from the server after the title menu has opened.
    static inline bool registeredAnew = false;

protected:
    /// Made with the splash and kept for the run; a second start of the splash keeps the first.
    void onWake() override;
    void onUpdate() override;

private:
    static inline bool made = false;

    Dialog accountNoticeDialog{*this, "accountNoticeDialog", "dialogs/AccountNotDeleted.qml"};
    Property<std::string> title{accountNoticeDialog, "title", ""};
    Property<std::string> note{accountNoticeDialog, "note", ""};
    DismissButton close{accountNoticeDialog};
};
