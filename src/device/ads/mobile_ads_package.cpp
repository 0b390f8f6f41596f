/*
 * Plays an ads package with full-screen ads that the game constructs and one banner at the bottom
 * of the design. Each full-screen ad is a shared Ad: load fills it and sets ready after a delay,
 * canShow reads ready, and show spends it and opens the shared full-screen card. Results go back
 * as messages to the receiver given at load.
 */
#include <memory>

#include "device/ads/ad_packages.h"
#include "device/ads/ad_supply.h"
#include "device/ads/full_screen_card.h"
#include "device/ads/placed_card.h"
#include "runtime/android_bridge.h"
#include "runtime/settings.h"
#include "runtime/world.h"

namespace Device {
namespace {

using AndroidBridge::Arguments;

constexpr Vec2 bannerSize{320, 50};

struct Ad {
    std::string receiver, format;
    bool ready = false;

    // Copies the receiver, so a show under way keeps reporting to its own receiver even if a new
    // load replaces it.
    Action reporter(const char* event) const {
        return [receiver = receiver, event] { World::postMessage(receiver, event); };
    }
};

// Replacing the whole Ad also sets ready back to false, so an earlier load cannot be shown once a
// new one has started.
void load(const std::shared_ptr<Ad>& ad, const Arguments& arguments) {
    *ad = {.receiver = arguments.at(0), .format = arguments.at(1)};
    World::callAfter(adLoadTime, [ad, unit = arguments.at(2).get<std::string>()] {
        ad->ready = adSupply(ad->format) != AdSupply::None;
        if (ad->ready) {
            World::postMessage(ad->receiver, "onLoaded", "A sample for " + unit);
        } else {
            World::postMessage(ad->receiver, "onLoadFailed", "No ad to show.");
        }
    });
}

void show(Ad& ad) {
    // The exchange stands first, so ready is spent even if the supply then refuses: one load
    // allows one try.
    const bool showable = std::exchange(ad.ready, false) && adSupply(ad.format) != AdSupply::FailsToShow;
    const FullScreenCard::Listener listener{.opened = ad.reporter("onOpened"),
                                            .rewarded = ad.format == "rewarded" ? ad.reporter("onRewarded") : Action(),
                                            .closed = ad.reporter("onClosed")};
    if (showable && FullScreenCard::instance().open(listener)) {
        World::postMessage(ad.receiver, "onImpression");
        World::postMessage(ad.receiver, "onPaid", "0 JPY");
    } else {
        World::postMessage(ad.receiver, "onFailedToOpen", "The ad cannot be shown.");
    }
}

AndroidBridge::Methods newAd() {
    const auto ad = std::make_shared<Ad>();
    return {{"load", [ad](const Arguments& arguments) { load(ad, arguments); }},
            {"canShow", [ad] { return ad->ready; }},
            {"show", [ad] { show(*ad); }}};
}

void initialize(const Arguments& arguments) {
    // With the setting off nothing is sent, not even a failure.
    if (Settings::flag("device.ads.starts", true)) World::postMessage(arguments.at(0), arguments.at(1), "Ready");
}

/// The banner is never taken down, so it keeps to the one scene that leaves room for it. Further ones would lie
/// exactly on top of the first.
void showBanner() {
    static Weak<PlacedCard> banner;
    if (banner || adSupply("banner") != AdSupply::Ready) return;
    // Centred on the bottom edge: in a design of 640 by 960 it would stand at x 160, y 910.
    const Rect area{(designSize.x - bannerSize.x) / 2, designSize.y - bannerSize.y, bannerSize.x, bannerSize.y};
    banner = &PlacedCard::place("packageBanner", area, Settings::text("device.ads.bannerScene"));
}

}  // namespace

void installMobileAds() {
    AndroidBridge::define("packages.MobileAds", {.statics = {{"initialize", initialize}, {"showBanner", showBanner}}});
    AndroidBridge::define("packages.MobileAds.FullScreenAd", {.construct = newAd});
    // Made now, so that it sees the back key before any scene does.
    FullScreenCard::instance();
}

}  // namespace Device
