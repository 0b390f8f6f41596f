/*
 * Picks a network at random in proportion to its weight, or none for the filler share.
 */
#include "ads/board/result_draw.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "runtime/random.h"
#include "server/settings/server_key_get.h"

namespace ResultDraw {
namespace {
using S = ServerKeyGet;
constexpr std::int64_t wholePercent = 100;
}  // namespace

Weights firstWeights() {
    return {S::ServerVantageAds1, S::ServerAppLovin1, S::ServerAdColony1, S::ServerChartboost1};
}

Weights secondWeights() {
    return {S::ServerVantageAds2, S::ServerAppLovin2, S::ServerAdColony2, S::ServerChartboost2};
}

Network draw(const Weights& weights, const Weights& fillerBase) {
    // The filler comes from `fillerBase`, not from `weights`: bases summing to 70 leave 30, and
    // weights 10, 20, 0, 0 then make a total of 60.
    const std::int64_t filler = wholePercent - std::accumulate(fillerBase.begin(), fillerBase.end(), std::int64_t{0});
    std::int64_t total = std::max<std::int64_t>(filler, 0);
    for (const int weight : weights) total += std::max(weight, 0);
    if (total == 0) return Network::None;

    auto point = static_cast<std::int64_t>(Random::bits() % static_cast<std::uint64_t>(total));
    // Point 15 against weights 10 and 20 goes to 5, then -15, which picks AppLovin.
    for (std::size_t i = 0; i < weights.size(); ++i) {
        point -= std::max(weights[i], 0);
        if (point < 0) return static_cast<Network>(i + 1);
    }
    return Network::None;
}

}  // namespace ResultDraw
