#pragma once

#include <optional>
#include <string>

#include "runtime/component.h"
#include "runtime/ui/dialog.h"
#include "util/ui/dismiss_button.h"

/// Tells the player on the title menu what start-up found of their account on the server, once a run.
class AccountNotice : public Component {
public:
    enum class Finding {
        /// The server refused the secret that the device keeps, so it takes no change of the player's from it.
        SecretRefused,
        /// The server no longer knew the device's account, and a new one was made in its place.
        RegisteredAnew,
    };

    /// Set by start-up, which may hear from the server after the title menu has opened.
    static inline std::optional<Finding> found;

protected:
    void onUpdate() override;

private:
    Dialog accountNoticeDialog{*this, "accountNoticeDialog", "dialogs/AccountNotDeleted.qml"};
    Property<std::string> title{accountNoticeDialog, "title", ""};
    Property<std::string> note{accountNoticeDialog, "note", ""};
    DismissButton close{accountNoticeDialog};
};
