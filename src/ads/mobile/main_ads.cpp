/*
 * Starts the mobile ads package and passes interstitial requests to the holder component. Without
 * a holder, a load request does nothing.
 */
#include "ads/mobile/main_ads.h"

#include "ads/mobile/admob_interstitial.h"
#include "ads/mobile/app_open_ad_manager.h"
#include "runtime/log.h"
#include "runtime/world.h"

void MainAds::startMobileAds() {
    World::add<AdmobInterstitial>().entity().keepAcrossScenes();
    MobileAds::Initialize([](const std::string& status) {
        Debug::Log("AdmobInitialized:" + status);
        AdmobInitialized = true;
        appOpenAdManager = &AppOpenAdManager::Instance();
        appOpenAdManager->LoadAd();
    });
}

void MainAds::LoadInterstitial() {
    if (AdmobInterstitial* interstitial = AdmobInterstitial::Instance()) interstitial->RequestInterstitial();
}

void MainAds::ShowInterstitial(Result result) {
    if (AdmobInterstitial* interstitial = AdmobInterstitial::Instance()) {
        interstitial->Show(std::move(result));
    } else if (result) {
        // With no holder there is no ad to wait for, so the caller gets its answer at once and can
        // go on.
        result(true);
    }
}
