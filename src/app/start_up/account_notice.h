#pragma once

#include <string>

#include "runtime/component.h"
#include "runtime/ui/dialog.h"
#include "util/ui/dismiss_button.h"

/// Tells the player what the server said of their account, each once a run, over whatever screen is open after the
/// splash: that it refused the secret that the device keeps, or asked for one that the device no longer has, so it
/// takes no change of the player's from it, whichever request met that first; and that a new account was made in
/// place of the device's, which the server no longer knew or damage to the saved data took.
class AccountNotice : public Component {
public:
    enum class NewAccount { None, ForUnknown, ForLost };
    /// Set by start-up once the new account is kept, which may be after the title menu has opened.
    static inline NewAccount registeredAnew = NewAccount::None;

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
