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
    if (getFlag) return;
    GetGift();
    Hide();
    giftWindow.refreshMarkers();
}

void GiftIndex::GetGift() {
    GiftWinodw::GetItem(present.presentType, present.elementId, present.elementVolume);
    Preferences::save();
    requestPresents(Url::RequestPresentItem, {.success = guarded([this](Quill::JsonOperation*) { GetEnd(); })},
                    {{"present_id", present.id}});
    hide();
}

void GiftIndex::Hide() {
    getButton.hide();
    getFlag = true;
}

void GiftIndex::GetEnd() {
    giftWindow.removeRow(*this);
    giftWindow.GetList();
}
