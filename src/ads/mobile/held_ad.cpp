/*
 * Carries one full-screen ad from request to disposal. A load destroys the previous ad, requests
 * the next and attaches listeners, which log each event and pass the main ones on to the owner's
 * handlers. The owner's handlers may be empty.
 */
#include "ads/mobile/held_ad.h"

#include <array>

#include "runtime/log.h"

namespace {

/// What the log calls an ad: inside a sentence, at its start, and where a load has failed.
struct LogNames {
    std::string inside, leading, failing;
};

// The format's numeric value is the index, so the rows must follow the order of the enum; a value
// without a row throws.
const LogNames& namesOf(MobileAds::Format format) {
    static const std::array<LogNames, 3> names{{
        {"interstitial ad", "Interstitial ad", "interstitial ad"},
        {"rewarded ad", "Rewarded ad", "Rewarded ad"},
        {"app open ad", "App open ad", "app open ad"},
    }};
    return names.at(static_cast<int>(format));
}

void run(const Action& handler) {
    if (handler) handler();
}

}  // namespace

void HeldAd::load(const std::string& adUnitId) {
    // Clears loaded_ as well, so that held() stays false until the new ad reports its own success.
    drop();
    Debug::Log("Loading the " + namesOf(format_).inside + ".");
    ad_ = &MobileAds::FullScreenAd::Load(format_, adUnitId);
    listenTo(*ad_);
}

void HeldAd::drop() {
    if (ad_) ad_->Destroy();
    ad_ = nullptr;
    loaded_ = false;
}

void HeldAd::show() const {
    if (held()) ad_->Show();
}

void HeldAd::listenTo(MobileAds::FullScreenAd& ad) {
    const std::string name = namesOf(format_).leading;

    ad.onLoaded += guarded([this, name](const std::string& response) {
        Debug::Log(name + " loaded with response : " + response);
        loaded_ = true;
        run(handlers_.loaded);
    });
    ad.onLoadFailed += guarded([this](const std::string& error) {
        Debug::LogError(namesOf(format_).failing + " failed to load an ad with error : " + error);
        // Dropped before the handler runs, so the owner finds nothing held and a load started from
        // the handler is not undone afterwards.
        drop();
        run(handlers_.loadFailed);
    });

    // These three capture the name by value and not this object, so they go without the guard.
    ad.onPaid += [name](const std::string& amount) { Debug::Log(name + " paid " + amount + "."); };
    ad.onImpression += [name] { Debug::Log(name + " recorded an impression."); };
    ad.onClicked += [name] { Debug::Log(name + " was clicked."); };

    ad.onOpened += guarded([this, name] {
        Debug::Log(name + " full screen content opened.");
        run(handlers_.opened);
    });
    ad.onRewarded += guarded([this] { run(handlers_.rewarded); });
    ad.onClosed += guarded([this, name] {
        Debug::Log(name + " full screen content closed.");
        run(handlers_.closed);
    });
    ad.onFailedToOpen += guarded([this, name](const std::string& error) {
        Debug::LogError(name + " failed to open full screen content with error : " + error);
        run(handlers_.failedToOpen);
    });
}
