/*
 * Connects a board screen to its ads: an interstitial around a result, and a rewarded video that
 * pays with the matta action. When the main interstitial fails, a weighted draw decides whether
 * AppLovin shows one instead. A rewarded video reports through the video manager's callback or
 * through an AppLovin event, and both lead to GetItem, as does a flag for the screen that is read
 * on resume.
 */
#include "ads/board/board_ad_hooks.h"

#include <map>

#include "ads/board/result_draw.h"
#include "ads/mobile/admob_video_mediation_manager.h"
#include "ads/mobile/interstitial_judge.h"
#include "ads/mobile/main_ads.h"
#include "platform/packages/app_lovin.h"
#include "runtime/entity.h"
#include "runtime/log.h"
#include "server/settings/server_key_get.h"
#include "shell/handover.h"
#include "shell/save_data.h"

BoardAdHooks& BoardAdHooks::attach(Entity& controllerObject, AdScreen screen, Action matta) {
    // AppLovinShow registers this same name as the listener, so the two must stay equal.
    controllerObject.name = listenerName;
    auto& video = controllerObject.add<AdmobVideoMediationManager>();
    return controllerObject.add<BoardAdHooks>(screen, video, std::move(matta));
}

BoardAdHooks::BoardAdHooks(AdScreen screen, AdmobVideoMediationManager& video, Action matta)
    : screen_(screen), matta_(std::move(matta)), admobVideoManager(&video) {
    onMessage(AppLovin::eventMessage, [this](const std::string& ev) { onAppLovinEventReceived(ev); });
    hintAdMobDialog.onShown += [this] { refreshOffer(); };
}

// A screen not asked about before starts as false. The flags are static, so they outlast the hooks
// of any one scene.
bool& BoardAdHooks::VideoFlg(AdScreen screen) {
    static std::map<AdScreen, bool> flags;
    return flags[screen];
}

void BoardAdHooks::AdSet() {
    MainAds::LoadInterstitial();
    if (!AppLovin::HasPreloadedInterstitial()) AppLovin::PreloadInterstitial();
    Debug::Log("PreloadInterstitial");
}

void BoardAdHooks::ButtonInterstitial(Action act) {
    // Only the game screen consults the judge; where it declines, the action runs at once without
    // an ad.
    if (screen_ == AdScreen::Game && !BoardGame::InterstitialJudge::ResultShowJudge()) {
        if (act) act();
        return;
    }
    // Stored before the ad is requested, so that it is in place however soon the result comes.
    resultInterstitialAct = std::move(act);
    MainAds::ShowInterstitial(guarded([this](bool result) { InterstitialShowReslt(result); }));
}

void BoardAdHooks::InterstitialShowReslt(bool result) {
    if (!result) callAfter(0, [this] { ResultVideoJudge(); });
    // Runs a copy, since the action may itself call ButtonInterstitial and replace the stored one
    // while it is running.
    if (const Action act = resultInterstitialAct) act();
}

void BoardAdHooks::ResultVideoJudge() {
    // One draw at most for each object, even if that draw shows nothing.
    if (std::exchange(resultVideoShown, true)) return;
    const auto fillerBase = screen_ == AdScreen::Game ? ResultDraw::firstWeights() : ResultDraw::secondWeights();
    if (ResultDraw::draw(ResultDraw::firstWeights(), fillerBase) == ResultDraw::Network::AppLovin) {
        AppLovin::ShowInterstitial();
    }
}

void BoardAdHooks::VideoShow() {
    admobVideoManager->SetAction(guarded([this] { VideoIncentive(); }));
    ShowVideoRiward();
}

void BoardAdHooks::ShowVideoRiward() {
    if (!admobVideoManager->ready()) return;
    hintAdMobDialog.hide();
    admobVideoManager->Show();
}

void BoardAdHooks::AppLovinShow() {
    if (!AppLovin::IsRewardedInterstitialReady()) return;
    hintAdMobDialog.hide();
    setAdPlaying(true);
    AppLovin::SetListener(listenerName);
    AppLovin::ShowRewardedInterstitial();
}

void BoardAdHooks::AdColonyShow() {
    if (ServerKeyGet::ServerAppLovin2 != 0) AppLovinShow();
}

void BoardAdHooks::onAppLovinEventReceived(const std::string& ev) const {
    if (ev.find(AppLovin::rewardApproved) != std::string::npos) {
        GetItem();
    } else if (ev.find(AppLovin::rewardedHidden) != std::string::npos) {
        AppLovin::LoadRewardedInterstitial();
    }
    setAdPlaying(false);
}

void BoardAdHooks::GetItem() const {
    // An unset undoPossible counts as possible. A refused undo leaves the limit as it was.
    if (undoPossible && !undoPossible()) return;
    if (matta_) matta_();
    // Stops at zero: 1 becomes 0, and at 0 the action has still run.
    if (SaveData::LifeWatchLimit > 0) SaveData::LifeWatchLimit -= 1;
}

void BoardAdHooks::onUpdate() {
    if (hintAdMobDialog.visible()) refreshOffer();
}

void BoardAdHooks::onResume() {
    // Clears the flag as it reads it, so one setting pays once.
    if (std::exchange(VideoFlg(screen_), false)) GetItem();
}

void BoardAdHooks::refreshOffer() {
    const bool packageHasOne = admobVideoManager->ready();
    const bool onlySecondNetwork = !packageHasOne && AppLovin::IsRewardedInterstitialReady();
    // With neither source ready, this button stays visible beside the notice; the other one
    // replaces it only when AppLovin alone has a video.
    videoButton.setVisible(!onlySecondNetwork);
    otherVideoButton.setVisible(onlySecondNetwork);
    noVideoNotice.setVisible(!packageHasOne && !onlySecondNetwork);
    videosLeft = SaveData::LifeWatchLimit.get();
}

void BoardAdHooks::setAdPlaying(bool playing) const {
    if (screen_ == AdScreen::Problem) ProblemHandover::IsAdPlayinTsumeShogi = playing;
}
