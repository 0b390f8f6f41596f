#pragma once

#include <string>

#include "runtime/ui/dialog.h"

/// The button that closes a dialog. While the dialog is open, the back key presses it and reaches no screen.
class DismissButton : public Button {
public:
    /// `action` takes the place of simply hiding the dialog.
    explicit DismissButton(Dialog& dialog, std::string name = "Close", Action action = {});
    ~DismissButton() override;

    /// Presses that of the dialog opened last, unless it is disabled. False when no such dialog is open.
    static bool takeBackKey();
};
