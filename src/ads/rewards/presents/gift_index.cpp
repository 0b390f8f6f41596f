/*
 * Fills the row of one present and carries its claim from the tap to the outcome. A tap disables
 * the button and hands the present to the ledger, whose answer arrives in `claimAnswered`. That
 * either enables the button for another try or ends in `GetEnd`, which takes the row out of the
 * window's list and has the window update its markers.
 */
#include "ads/rewards/presents/gift_index.h"

#include "ads/rewards/currency/currency.h"
#include "ads/rewards/presents/gift_winodw.h"
#include "server/wire/own_storage.h"

namespace {
std::string timeText(const std::string& serverText) {
    const auto time = DateTime::parse(serverText);
    return time ? time->format("yyyy-MM-dd HH:mm:ss") : "";
}
}  // namespace

GiftIndex::GiftIndex(Bindable& owner, GiftWinodw& window, Present shown, bool claimed)
    : Panel(owner, "present"), giftWindow(window), present(std::move(shown)) {
    icon.source = present.elementId == Present::diamondElement ? diamonds.art : "gift_box";
    textLabel.text = present.userMessage;
    getCountLabel.text = std::to_string(present.elementVolume);
    if (claimed) {
        getTimeLabel.text = timeText(present.presentGetTime);
        // Sets `getFlag`, so that `OnClick` returns at once for a row of the history.
        Hide();
    } else {
        insertTimeLabel.text = timeText(present.insertDatetime);
    }
}

void GiftIndex::OnClick() {
    if (getFlag || !getButton.enabled) return;
    GetGift();
}

void GiftIndex::GetGift() {
    // Disabled before the claim goes out, so that a second tap cannot send another while the
    // answer is pending. The Unsent and Refused answers enable it again.
    getButton.enabled = false;
    claimFailed.hide();
    ClaimLedger::claim(
        present, guarded([this](ClaimLedger::Answer answer, const Wire::Failure& why) { claimAnswered(answer, why); }));
}

void GiftIndex::claimAnswered(ClaimLedger::Answer answer, const Wire::Failure& why) {
    switch (answer) {
        case ClaimLedger::Answer::Accepted:
            return GetEnd();
        case ClaimLedger::Answer::Doubtful:
            // The server has the claim, so the present no longer waits; the list of claimed ones tells the grant.
            giftWindow.settleClaims();
            return GetEnd();
        case ClaimLedger::Answer::Uncredited:
            // The server has the claim; the next list of claimed presents credits it.
            giftWindow.tellUncredited();
            return GetEnd();
        case ClaimLedger::Answer::Unsent:
            // The player has been told why; the present still waits.
            getButton.enabled = true;
            return;
        case ClaimLedger::Answer::Refused:
            return claimRefused(why);
    }
}

void GiftIndex::claimRefused(const Wire::Failure& why) {
    getButton.enabled = true;
    failure = Wire::failureKey(why, "rewardsClaimFailed");
    claimFailed.show();
}

void GiftIndex::Hide() {
    getButton.hide();
    getFlag = true;
}

void GiftIndex::GetEnd() {
    // The row may be gone after `removeRow`, so the window is kept in a local reference and no
    // member is read after that call.
    GiftWinodw& window = giftWindow;
    window.removeRow(*this);
    window.refreshMarkers();
    window.GetList();
}
