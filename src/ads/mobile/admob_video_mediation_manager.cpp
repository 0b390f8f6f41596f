/*
 * Keeps a rewarded video in stock by loading when the screen is enabled, again after a video
 * closes, and after a pause when a load fails.
 */
#include "ads/mobile/admob_video_mediation_manager.h"

#include "ads/mobile/main_ads.h"
#include "runtime/log.h"
#include "runtime/settings.h"

AdmobVideoMediationManager::AdmobVideoMediationManager()
    : adUnitId(Settings::text("ads.units.rewarded")),
      rewardBasedVideo(MobileAds::Format::Rewarded,
                       {
                           .loaded = [] { Debug::Log("HandleRewardedAdLoaded event received"); },
                           .loadFailed = [this] { retryLater(); },
                           .rewarded = [this] { reward(); },
                           .closed = [this] { Load(); },
                       }) {}

void AdmobVideoMediationManager::Load() {
    if (!MainAds::AdmobInitialized) return;
    // Cancels a waiting retry, so that a load made in the meantime is not followed by a needless
    // second one.
    retry_.stop();
    rewardBasedVideo.load(adUnitId);
}

void AdmobVideoMediationManager::retryLater() {
    // Goes through Load again, so repeated failures keep retrying at the same interval.
    retry_ = callAfter(retryPause, [this] { Load(); });
}

void AdmobVideoMediationManager::reward() const {
    if (rewardedAction) rewardedAction();
}
