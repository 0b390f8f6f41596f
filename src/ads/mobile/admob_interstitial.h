#pragma once

#include <functional>

#include "ads/mobile/held_ad.h"

/// Loads one interstitial and shows it behind the loading overlay.
class AdmobInterstitial : public Component {
public:
    AdmobInterstitial();

    /// Null, with an error in the log, when there is none.
    static AdmobInterstitial* Instance();

    void RequestInterstitial();

    /// `result` gets true: when the ad has closed or failed to open, or at once when none is loaded.
    void Show(std::function<void(bool)> result);

    bool isloaded() const { return interstitial.held(); }

private:
    void finish();

    static inline Weak<AdmobInterstitial> instance;

    HeldAd interstitial;
    std::function<void(bool)> resultAction;
};
