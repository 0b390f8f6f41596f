#pragma once

#include <optional>
#include <string>

#include "runtime/android_bridge.h"
#include "runtime/component.h"

/// The mobile ads package. Whatever thread it works on, its reports come as messages, and so on the main thread.
namespace MobileAds {

/// Starts the package. `started` gets its status text, and is never called on a phone without the package.
void Initialize(Component::MessageHandler started);

/// Puts a banner of the standard size at the bottom of the screen, for the rest of the run.
void ShowBanner(const std::string& adUnitId);

enum class Format { Interstitial, Rewarded, AppOpen };

/// One full-screen ad, from its request until `Destroy`. It can be shown once.
class FullScreenAd : public Component {
public:
    /// `onLoaded` or `onLoadFailed` follows in a later frame.
    static FullScreenAd& Load(Format format, const std::string& adUnitId);

    FullScreenAd();

    bool CanShowAd() const;
    /// Followed by `onOpened` and in the end `onClosed`, or by `onFailedToOpen`.
    void Show();
    /// Gives the ad up. One that is on screen stays, and reports, until the player closes it.
    void Destroy();

    Event<const std::string&> onLoaded;      ///< With the package's response text.
    Event<const std::string&> onLoadFailed;  ///< With the error text.
    Event<const std::string&> onFailedToOpen;
    Event<const std::string&> onPaid;  ///< With the value and the currency code, as "0 JPY".
    Event<> onOpened, onImpression, onClicked, onRewarded, onClosed;

private:
    void endShow();

    std::optional<AndroidBridge::Handle> ad_;
    bool showing_ = false;
    bool givenUp_ = false;
};

}  // namespace MobileAds
