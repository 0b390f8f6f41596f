#include "ads/rewards/presents/gift_index.h"

#include "ads/rewards/currency/currency.h"
#include "ads/rewards/presents/gift_winodw.h"
#include "server/wire/url.h"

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
    getButton.enabled = false;
    claimFailed.hide();
    // The credit is kept apart from the row, which a change of tab may remove before the answer comes.
    const auto credit = [claimed = present, accepted = guarded([this] { GetEnd(); })](Quill::JsonOperation*) {
        GiftWinodw::GetItem(claimed.presentType, claimed.elementId, claimed.elementVolume);
        Preferences::save();
        accepted();
    };
    const Quill::Request claim =
        requestPresents(Url::RequestPresentItem,
                        {.success = credit, .failure = guarded([this](Quill::JsonOperation*) { claimRefused(); })},
                        {{"present_id", present.id}});
    // An accepted claim is credited even when the player has left the screen by then.
    if (claim) claim->keepAcrossScenes();
    if (!claim) claimRefused();
}

void GiftIndex::claimRefused() {
    getButton.enabled = true;
    claimFailed.show();
}

void GiftIndex::Hide() {
    getButton.hide();
    getFlag = true;
}

void GiftIndex::GetEnd() {
    GiftWinodw& window = giftWindow;
    window.removeRow(*this);
    window.refreshMarkers();
    window.GetList();
}
