#pragma once

#include "ads/mobile/held_ad.h"

/// Holds the ad that is shown when the game starts and after a long absence.
class AppOpenAdManager {
public:
    static AppOpenAdManager& Instance();

    void LoadAd();

    /// True for the rest of the run once any load has succeeded.
    bool IsLoaded() const { return everLoaded_; }
    /// True from a load that failed until the next is asked for: until then no ad can come.
    bool hasFailedToLoad() const { return failedToLoad_; }
    bool IsAdAvailable() const { return ad.held(); }

    /// Does nothing when no ad is held or one is showing.
    void ShowAdIfAvailable() const;

private:
    AppOpenAdManager();

    void opened();
    void closed();

    HeldAd ad;
    bool isShowingAd = false;
    bool everLoaded_ = false;
    bool failedToLoad_ = false;
};
