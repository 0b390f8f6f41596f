#pragma once

#include <array>

/// The draw for the network whose ad follows a result.
namespace ResultDraw {

enum class Network { VantageAds = 1, AppLovin, AdColony, Chartboost, None };

/// For the four networks, in their order.
using Weights = std::array<int, 4>;

/// The two sets of the server's settings.
Weights firstWeights();
Weights secondWeights();

/// `None` weighs what the sum of `fillerBase` leaves of 100. A weight below 1 counts as nothing.
Network draw(const Weights& weights, const Weights& fillerBase);

}  // namespace ResultDraw
