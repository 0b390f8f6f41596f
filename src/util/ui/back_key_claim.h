#pragma once

#include "runtime/ui/dialog.h"

/// While its dialog is on screen, the back key runs an action and reaches no screen. Declare it after the dialog.
class BackKeyClaim : public Trackable {
public:
    /// Without an action, the key hides the dialog.
    explicit BackKeyClaim(Dialog& dialog, Action action = {});
    ~BackKeyClaim() override;

    /// Runs the action of the dialog opened last. False when no dialog claims the key.
    static bool takeBackKey();

    /// While cleared, the key passes this dialog by.
    bool enabled = true;

private:
    Dialog& dialog_;
    Action action_;
};
