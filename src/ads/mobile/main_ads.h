#pragma once

#include <functional>

class AppOpenAdManager;

/// The advertising side of `MainManager`, kept where the screens can reach it.
struct MainAds {
    using Result = std::function<void(bool)>;

    /// Until the mobile ads package has started, no interstitial or video is requested.
    static inline bool AdmobInitialized = false;
    /// Null until then.
    static inline AppOpenAdManager* appOpenAdManager = nullptr;

    /// Adds the run's interstitial holder and starts the package, which then loads the app-open ad.
    static void startMobileAds();

    static void LoadInterstitial();
    static void LoadInterstitialStage() { LoadInterstitial(); }

    /// `result` is called once in every case. The ad may outlast the caller's scene, so guard it.
    static void ShowInterstitial(Result result);
    static void ShowInterstitialStage(Result result) { ShowInterstitial(std::move(result)); }
};
