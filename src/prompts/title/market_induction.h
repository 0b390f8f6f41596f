#pragma once

#include "runtime/component.h"
#include "runtime/date_time.h"
#include "runtime/ui/dialog.h"
#include "util/ui/back_key_claim.h"
#include "util/ui/dialog_open_close.h"

/// Asks the player, once a run, to update an app that the server calls outdated. The server can make it compulsory.
class MarketInduction : public Component {
public:
    /// The prompt has been shown in this run.
    static inline bool ShowFlg = false;

    /// Opens the store page and leaves the prompt open.
    static void YesButton();
    void NoButton();

protected:
    void onStart() override;

private:
    void DialogCheck(double wait);
    void takeServerTime(DateTime time);
    void offerIfDue();
    void prepare();

    Dialog dialogObject{*this, "updateDialog", "dialogs/UpdatePrompt.qml"};
    DialogOpenClose animation{dialogObject, true};
    Label titleSubText{dialogObject, "titleSubText"};
    Button storeButton{dialogObject, "YesButton", YesButton};
    Button closeButton{dialogObject, "closeButton", [this] { NoButton(); }};
    /// Past a compulsory prompt the key goes to the title menu, so that the player can still quit.
    BackKeyClaim backKey{dialogObject, [this] { NoButton(); }};

    bool serverAnswered_ = false;
};
