/*
 * Plays a second ad network with one interstitial and one rewarded ad. All its methods share a
 * single Network, which holds the listener and a ready flag for each ad. A load sets the flag
 * after a delay, a show spends it, and events go to the listener.
 */
#include <memory>

#include "device/ads/ad_packages.h"
#include "device/ads/ad_supply.h"
#include "device/ads/full_screen_card.h"
#include "runtime/android_bridge.h"
#include "runtime/world.h"

namespace Device {
namespace {

constexpr const char* kind = "secondNetwork";

struct Network {
    std::string listener;
    bool interstitialReady = false;
    bool rewardedReady = false;
};
using SharedNetwork = std::shared_ptr<Network>;

// Looks up the listener when the event happens, so a listener set after the action was made still
// gets it.
Action reporter(const SharedNetwork& network, const char* event) {
    return [network, event] { World::postMessage(network->listener, "onAppLovinEventReceived", event); };
}

// The member pointer picks the flag, so one function serves both ads: &Network::rewardedReady sets
// rewardedReady and leaves the interstitial's alone.
Action loader(const SharedNetwork& network, bool Network::*ready) {
    return [network, ready] {
        World::callAfter(adLoadTime, [network, ready] { (*network).*ready = adSupply(kind) != AdSupply::None; });
    };
}

/// An ad that cannot be shown counts as hidden at once.
Action shower(const SharedNetwork& network, bool Network::*ready, FullScreenCard::Listener listener) {
    return [network, ready, listener = std::move(listener)] {
        // A show without a finished load does nothing and sends no event. The flag is cleared
        // before the card opens, so each show needs a new load.
        if (!std::exchange((*network).*ready, false)) return;
        if (adSupply(kind) == AdSupply::FailsToShow || !FullScreenCard::instance().open(listener)) listener.closed();
    };
}

}  // namespace

void installSecondAdNetwork() {
    const auto network = std::make_shared<Network>();
    const AndroidBridge::Methods methods{
        {"initialize", loader(network, &Network::rewardedReady)},
        {"setListener", [network](const AndroidBridge::Arguments& arguments) { network->listener = arguments.at(0); }},

        {"isInterstitialReady", [network] { return network->interstitialReady; }},
        {"loadInterstitial", loader(network, &Network::interstitialReady)},
        {"showInterstitial",
         shower(network, &Network::interstitialReady, {.closed = reporter(network, "HIDDENINTER")})},

        {"isRewardedReady", [network] { return network->rewardedReady; }},
        {"loadRewarded", loader(network, &Network::rewardedReady)},
        {"showRewarded", shower(network, &Network::rewardedReady,
                                {.rewarded = reporter(network, "REWARDAPPROVEDINFO|1|undo"),
                                 .closed = reporter(network, "HIDDENREWARDED")})},
    };
    AndroidBridge::define("packages.SecondAdNetwork", {methods});
}

}  // namespace Device
