/*
 * Wraps a held interstitial so that a caller gets one answer per showing. Show stores the callback
 * and opens the loading overlay, and the ad's closing or its failure to open leads to finish,
 * which undoes both.
 */
#include "ads/mobile/admob_interstitial.h"

#include "ads/mobile/main_ads.h"
#include "runtime/log.h"
#include "runtime/settings.h"
#include "runtime/world.h"
#include "shell/loading.h"

AdmobInterstitial::AdmobInterstitial()
    : interstitial(MobileAds::Format::Interstitial, {
                                                        .loaded = [] { Debug::Log("HandleAdLoaded event received"); },
                                                        .closed =
                                                            [this] {
                                                                finish();
                                                                Debug::Log("HandleAdClosed event received");
                                                            },
                                                        .failedToOpen = [this] { finish(); },
                                                    }) {}

AdmobInterstitial* AdmobInterstitial::Instance() {
    // Searches the world again whenever the remembered component has gone.
    if (!instance) instance = World::find<AdmobInterstitial>();
    if (!instance) Debug::LogError("必要なスクリプトがアタッチされていません。");
    return instance;
}

void AdmobInterstitial::RequestInterstitial() {
    if (MainAds::AdmobInitialized) interstitial.load(Settings::text("ads.units.interstitial"));
}

void AdmobInterstitial::Show(std::function<void(bool)> result) {
    if (!isloaded()) {
        // Answers true without an ad as well, so the caller can carry on but cannot tell whether
        // one was shown.
        if (result) result(true);
        return;
    }
    resultAction = std::move(result);
    Loading::Open();
    interstitial.show();
}

void AdmobInterstitial::finish() {
    Loading::Close();
    // Empties the member before the call, so a second report finds nothing to run and a callback
    // may call Show again without losing its new callback.
    if (const auto result = std::exchange(resultAction, {})) result(true);
}
