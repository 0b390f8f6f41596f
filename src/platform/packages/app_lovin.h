#pragma once

#include <string>

#include "platform/packages/phone_class.h"

/// The second ad network's package. Without it nothing is ever ready.
class AppLovin {
public:
    /// The message that brings the listener an event text, and the words by which two events are known.
    static constexpr const char* eventMessage = "onAppLovinEventReceived";
    static constexpr const char* rewardApproved = "REWARDAPPROVEDINFO";
    static constexpr const char* rewardedHidden = "HIDDENREWARDED";

    static void InitializeSdk() { package.call("initialize"); }
    static void SetListener(const std::string& objectName) { package.call("setListener", objectName); }

    static bool HasPreloadedInterstitial() { return package.call<bool>("isInterstitialReady"); }
    static void PreloadInterstitial() { package.call("loadInterstitial"); }
    static void ShowInterstitial() { package.call("showInterstitial"); }

    static bool IsRewardedInterstitialReady() { return package.call<bool>("isRewardedReady"); }
    static void LoadRewardedInterstitial() { package.call("loadRewarded"); }
    static void ShowRewardedInterstitial() { package.call("showRewarded"); }

private:
    static constexpr PhoneClass package{"packages.SecondAdNetwork"};
};
