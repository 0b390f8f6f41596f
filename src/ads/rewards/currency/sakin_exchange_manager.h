#pragma once

#include "runtime/component.h"
#include "util/ui/dismiss_button.h"

/// Turns sakin into diamonds, as many at once as the balance allows.
class SakinExchangeManager : public Component {
public:
    /// Sakin per diamond.
    static constexpr int ExchangeRate = 5;

    void Open();
    /// Works out what an exchange would take and give now, and shows it.
    void TextSet();
    void Exchange();

private:
    int getNum = 0;
    int useNum = 0;

    Button openButton{*this, "OpenExchange", [this] { Open(); }};

    Dialog exchangeDialog{*this, "exchangeDialog", "dialogs/SakinExchange.qml"};
    Label sakinText{exchangeDialog, "sakinText"};
    Label diamondText{exchangeDialog, "diamondText"};
    /// While it is disabled, the view greys the sakin label as well.
    Button exchangeButton{exchangeDialog, "Exchange", [this] { Exchange(); }};
    DismissButton cancel{exchangeDialog};

    Dialog resultDialog{*this, "exchangeResultDialog", "dialogs/SakinExchanged.qml"};
    Label gainText{resultDialog, "gainText"};
    DismissButton closeResult{resultDialog};
};
