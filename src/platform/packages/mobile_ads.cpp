/*
 * Connects full-screen ads on the phone with events in the scene. Each ad is an entity with a
 * unique name; the phone gets that name when loading starts, and its reports arrive as messages
 * that the constructor's handlers turn into events. Calls that fail at once post the same
 * messages, so callers have one path for failures.
 */
#include "platform/packages/mobile_ads.h"

#include <array>

#include "platform/packages/phone_class.h"
#include "platform/uuid.h"
#include "runtime/log.h"
#include "runtime/world.h"

namespace MobileAds {
namespace {
constexpr PhoneClass package("packages.MobileAds");
constexpr const char* adClass = "packages.MobileAds.FullScreenAd";
// Indexed by the value of `Format`, so the order must match the enum.
constexpr std::array formatNames{"interstitial", "rewarded", "appOpen"};
}  // namespace

void Initialize(Component::MessageHandler started) {
    try {
        package.ask("initialize", std::move(started));
    } catch (const PhoneFailure& failure) {
        Debug::LogError(failure.what());
    }
}

void ShowBanner(const std::string& adUnitId) {
    package.call("showBanner", adUnitId);
}

FullScreenAd& FullScreenAd::Load(Format format, const std::string& adUnitId) {
    const std::string name = "FullScreenAd_" + newUuid();
    auto& ad = World::addNamed<FullScreenAd>(name);
    ad.entity().keepAcrossScenes();
    if (!ad.ad_ || !ad.ad_->invoke("load", {name, formatNames.at(static_cast<int>(format)), adUnitId})) {
        // Posting the failure, rather than raising the event here, leaves the caller time to
        // attach its handlers to the returned ad.
        World::postMessage(name, "onLoadFailed", "The ads package is missing.");
    }
    return ad;
}

FullScreenAd::FullScreenAd() : ad_(AndroidBridge::Handle::newObject(adClass)) {
    onMessage("onLoaded", [this](const std::string& response) { onLoaded(response); });
    onMessage("onLoadFailed", [this](const std::string& error) { onLoadFailed(error); });
    onMessage("onPaid", [this](const std::string& amount) { onPaid(amount); });
    onMessage("onOpened", [this](const std::string&) { onOpened(); });
    onMessage("onImpression", [this](const std::string&) { onImpression(); });
    onMessage("onClicked", [this](const std::string&) { onClicked(); });
    onMessage("onRewarded", [this](const std::string&) { onRewarded(); });
    onMessage("onFailedToOpen", [this](const std::string& error) {
        // The show ends before the event is raised, so a handler already finds `showing_` false.
        endShow();
        onFailedToOpen(error);
    });
    onMessage("onClosed", [this](const std::string&) {
        endShow();
        onClosed();
    });
}

bool FullScreenAd::CanShowAd() const {
    return !showing_ && ad_ && ad_->call<bool>("canShow");
}

void FullScreenAd::Show() {
    // A second call during a show does nothing, and the flag is up before the phone is called.
    if (std::exchange(showing_, true)) return;
    if (!ad_ || !ad_->invoke("show")) World::postMessage(entity().name, "onFailedToOpen", "The call failed.");
}

void FullScreenAd::Destroy() {
    givenUp_ = true;
    // During a show only `givenUp_` is noted; `endShow` then calls this again with `showing_`
    // down, and the entity goes.
    if (!showing_) entity().destroy();
}

void FullScreenAd::endShow() {
    showing_ = false;
    if (givenUp_) Destroy();
}

}  // namespace MobileAds
