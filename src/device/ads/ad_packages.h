#pragma once

namespace Device {

/// The mobile ads package, with ads of the kinds "interstitial", "rewarded", "appOpen" and "banner".
void installMobileAds();

/// The second ad network's package; its ads are of the kind "secondNetwork".
void installSecondAdNetwork();

/// The classes that the game's own mediation drives; their ads are of the kind "mediation".
void installMediationClasses();

}  // namespace Device
