/*
 * Decides once per run whether to show the AdMob banner. The first manager to start loads the
 * interstitial, then waits for the server's settings if their component exists, and otherwise goes
 * by the values at hand. The shares for the user's language become weights for one random draw.
 */
#include "ads/mobile/admob_manager.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "ads/mobile/main_ads.h"
#include "platform/packages/mobile_ads.h"
#include "runtime/application.h"
#include "runtime/random.h"
#include "runtime/settings.h"
#include "server/settings/server_key_get.h"

namespace {

constexpr float wholePercent = 100;

struct BannerSettings {
    int switchedOff, adMobShare, nendShare;
};

BannerSettings bannerSettings(bool japanese) {
    using S = ServerKeyGet;
    if (japanese) return {S::ServerActiveBannerJP, S::ServerPercentAdMobBannerJP, S::ServerPercentNendBannerJP};
    return {S::ServerActiveBannerNotJP, S::ServerPercentAdMobBannerNotJP, S::ServerPercentNendBannerNotJP};
}

}  // namespace

AdMobManager::AdMobManager() : Android_Banner(Settings::text("ads.units.banner")) {}

void AdMobManager::onStart() {
    if (std::exchange(Init, true)) return;
    MainAds::LoadInterstitial();
    if (ServerKeyGet::instance) {
        ServerKeyGet::instance->loadAction = guarded([this] { BannerOpen(); });
    } else {
        BannerOpen();
    }
}

void AdMobManager::BannerOpen() const {
    const BannerSettings settings = bannerSettings(JPUser());
    // Any value but 0 turns the banner off, the reverse of active in the ad table.
    if (settings.switchedOff != 0) return;

    const auto adMob = static_cast<float>(settings.adMobShare), nend = static_cast<float>(settings.nendShare);
    // In the order of AdPercentType, with the remainder for None. Shares of 60 and 30 leave 10;
    // shares that pass 100 together leave 0, not a negative weight.
    const std::array weights{adMob, nend, std::max(0.f, wholePercent - adMob - nend)};
    if (static_cast<AdPercentType>(OneChoose(weights)) == AdPercentType::AdMob) RequestBanner();
}

void AdMobManager::RequestBanner() const {
    MobileAds::ShowBanner(Android_Banner);
}

bool AdMobManager::JPUser() {
    return Application::systemLanguage() == "Japanese";
}

int AdMobManager::OneChoose(std::span<const float> probs) {
    const int count = static_cast<int>(probs.size());
    // With weights 60, 30 and 10 and a random 0.7, the point is 70: it passes the first, drops to
    // 10 and falls within the second, giving 1.
    float point = std::accumulate(probs.begin(), probs.end(), 0.f) * Random::unit();
    for (int i = 0; i < count; ++i) {
        if (point < probs[i]) return i;
        point -= probs[i];
    }
    // Reached when rounding carries the point past the end or the weights are all 0. An empty span
    // gives -1.
    return count - 1;
}
