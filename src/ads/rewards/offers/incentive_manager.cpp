#include "ads/rewards/offers/incentive_manager.h"

#include <algorithm>

#include "platform/utility.h"
#include "runtime/host.h"
#include "shell/language.h"
#include "shell/save_data.h"
#include "shell/save_then_confirm.h"

namespace {

using Offer = IncentiveManager::Offer;

constexpr float firstFetchDelay = 0.1f;
/// The `disp_type` of an offer that gives way to any other of the same run.
constexpr int onlyAsFirst = 0;
/// The `interval_type` of an offer that is not made again once declined.
constexpr int neverAgain = 0;

/// Whether the offer has all that showing it and taking either answer will read.
bool complete(const Offer& offer) {
    if (!offer.id || offer.url.empty() || !offer.disp_type || !offer.incentive_type) return false;
    if (*offer.incentive_type > IncentiveManager::None && !offer.incentive_volume) return false;
    if (IncentiveManager::IncentiveGetLoad(*offer.id) == IncentiveManager::Postponed) {
        return offer.interval_volume.has_value();
    }
    return offer.interval_type && (offer.interval_type == neverAgain || offer.interval_volume);
}

/// Counts this fetch for a postponed offer, and answers whether its interval is over.
bool intervalOver(const Offer& offer) {
    const int fetches = saturatingAdd(IncentiveManager::IncentiveNextLoad(*offer.id), 1);
    const bool over = fetches >= *offer.interval_volume;
    IncentiveManager::IncentiveNextRecord(*offer.id, over ? 0 : fetches);
    return over;
}

}  // namespace

void IncentiveManager::onStart() {
    if (!ItemGetFlg && !IncentiveShownFlg) startRoutine(ServerIncentiveGet(firstFetchDelay));
}

Routine IncentiveManager::ServerIncentiveGet(float wait) {
    co_await seconds(wait);
    using namespace Quill::WebService;
    IncentiveService::LoadIncentive(guarded([this](const IncentiveDataObject* reply) {
        if (!reply) return;
        for (const Offer& offer : reply->list) consider(offer);
    }));
}

void IncentiveManager::consider(const Offer& offer) {
    if (!complete(offer) || offer.active_flg != 1) return;
    if (offer.state_code && Utility::VersionCode() < *offer.state_code) return;
    if (offer.disp_type == onlyAsFirst && IncentiveShownFlg) return;

    const int answer = IncentiveGetLoad(*offer.id);
    if (answer == Settled || (answer == Postponed && !intervalOver(offer))) return;
    if (*offer.id < usedId) return;

    usedId = *offer.id;
    Data = offer;
    DialogSetOpen();
    IncentiveShownFlg = true;
}

void IncentiveManager::DialogSetOpen() {
    const bool japanese = Language::NowLanguage == Language::Japanese;
    titleText.text = japanese ? Data->title : Data->title_en;
    titleSubText.text = japanese ? Data->message : Data->message_en;
    yesButton.text = japanese ? Data->text_ok : Data->text_ok_en;
    noButton.text = japanese ? Data->text_ng : Data->text_ng_en;
    incentiveDialog.showInTurn();
}

void IncentiveManager::YesButton() {
    if (!Data) return;
    // The ticket is saved with the answer, before the player is taken out of the app. When the disk refuses the
    // write neither is kept, and the offer stays for another try.
    changeThenConfirm(
        [] {
            IncentiveGetRecord(*Data->id, Settled);
            ItemGetFlg = true;
            ItemGet();
        },
        [this] {
            incentiveDialog.hide();
            Host::current().openAddress(Data->url);
        });
}

void IncentiveManager::ItemGet() {
    if (!std::exchange(ItemGetFlg, false) || !Data) return;
    const int type = *Data->incentive_type;
    if (type == Coin || type > ItemRareFeverGrowth) {
        SaveData::HitHaveKey += 1;
    }
}

void IncentiveManager::NoButton() {
    if (Data && IncentiveGetLoad(*Data->id) == Unanswered) {
        IncentiveGetRecord(*Data->id, Data->interval_type == neverAgain ? Settled : Postponed);
    }
    Preferences::save();
    incentiveDialog.hide();
}
