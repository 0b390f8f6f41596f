#pragma once

#include <string>

namespace Device {

/// How long an ad network takes to answer, in seconds.
inline constexpr double adLoadTime = 0.1;

enum class AdSupply { Ready, None, FailsToShow };

/// What the networks have of one kind of ad: the setting `device.ads.<kind>`, or without it `device.ads.all`.
/// The values are "ready", "none" and "failsToShow".
AdSupply adSupply(const std::string& kind);

}  // namespace Device
