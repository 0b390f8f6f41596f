#pragma once

#include "ads/rewards/presents/claim_ledger.h"
#include "runtime/ui/widgets.h"

class GiftWinodw;

/// The row of one present. A waiting one shows when it arrived, and one of the history when it was claimed.
class GiftIndex : public Panel {
public:
    GiftIndex(Bindable& owner, GiftWinodw& window, Present shown, bool claimed);

    /// Asks the server for the present. The diamonds come once it has accepted the claim, by what it granted; a failed
    /// claim credits nothing, says so and leaves the row to be claimed again.
    void OnClick();

    /// Set once it has been claimed; the view greys the row then.
    Property<bool> getFlag{*this, "getFlag"};

private:
    void GetGift();
    void Hide();
    void GetEnd();
    void claimAnswered(ClaimLedger::Answer answer, const Wire::Failure& why);
    void claimRefused(const Wire::Failure& why);

    GiftWinodw& giftWindow;
    Present present;

    Picture icon{*this, "icon"};
    Label textLabel{*this, "textLabel"};
    Label getCountLabel{*this, "getCountLabel"};
    Label insertTimeLabel{*this, "insertTimeLabel"};
    Label getTimeLabel{*this, "getTimeLabel"};
    Button getButton{*this, "getButton", [this] { OnClick(); }};
    Panel claimFailed{*this, "claimFailed", hidden};
    /// The key of the text that says why.
    Property<std::string> failure{claimFailed, "failure", "rewardsClaimFailed"};
};
