#pragma once

#include "runtime/ui/dialog.h"
#include "server/settings/steered_values.h"

/// Asks whether to quit. Above its two answers it may offer a link, drawn anew from the server's list each time.
class ExitDialog : public Dialog, public ExitDialogSettings {
public:
    ExitDialog(Bindable& owner, Action quit);

    static void UrlButtonOpen();

private:
    /// False when the server's three lists are empty or of different lengths.
    static bool drawPromotion();
    void preparePromotion();

    Button leftButton{*this, "Close", [this] { hide(); }};
    Button urlButton{*this, "urlButton", UrlButtonOpen};
    Button rightButton;
};
