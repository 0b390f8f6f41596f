/*
 * Picks the supply for one kind of ad from the settings; a value other than "none" or
 * "failsToShow" counts as ready.
 */
#include "device/ads/ad_supply.h"

#include "runtime/settings.h"

Device::AdSupply Device::adSupply(const std::string& kind) {
    const std::string supply = Settings::text("device.ads." + kind, Settings::text("device.ads.all"));
    if (supply == "none") return AdSupply::None;
    return supply == "failsToShow" ? AdSupply::FailsToShow : AdSupply::Ready;
}
