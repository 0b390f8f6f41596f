#pragma once

#include <string>

#include "util/ui/back_key_claim.h"

/// The button that closes a dialog. While the dialog is open, the back key presses it, unless it is disabled, and
/// reaches no screen.
class DismissButton : public Button {
public:
    /// `action` takes the place of simply hiding the dialog.
    explicit DismissButton(Dialog& dialog, std::string name = "Close", Action action = {});

private:
    BackKeyClaim backKey_;
};
